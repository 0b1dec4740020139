#include <cstdio>

int main() {
    std::puts("tessaron: engine not built yet");
    return 0;
}
