#pragma once
// One log for the whole program. Lines go to stderr and to every attached sink (the
// developer console, a test that wants to see errors). Sinks are attached by the owner
// of the run, never by a library module.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Quiet keeps lines off stderr (tests that provoke errors on purpose); sinks still hear them.
    static void SetQuiet(bool quiet);
    // Error lines written since start (or the last ResetErrorCount); soak tests read it.
    static int ErrorCount();
    static void ResetErrorCount();
};

}  // namespace eng
