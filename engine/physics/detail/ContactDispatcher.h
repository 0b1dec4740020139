#pragma once
// Private: hands recorded contact changes to the components that listen, after the step.
// Handlers may change the world; whatever that ends or begins is delivered next time.
namespace eng {
class Collider2D;
struct Collision2D;
}  // namespace eng

namespace eng::detail {

class WorldImpl;
struct ContactEvent;

class ContactDispatcher {
public:
    static void Deliver(WorldImpl& impl);

private:
    static void Begin(const ContactEvent& e, bool toA);
    static void End(const ContactEvent& e, bool toA);
    static void Fill(const ContactEvent& e, bool toA, Collision2D& out);
    // Still in the world on an active object: may hear an enter.
    static bool CanHearEnter(const Collider2D& c);
    // Also when just switched off itself; never on an inactive or dying object.
    static bool CanHearExit(const Collider2D& c);
};

}  // namespace eng::detail
