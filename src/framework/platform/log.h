// The framework's log: the console (while Config::PRINT is on), an error listener, a text that survives restarts, and
// two drawing diagnostics.
#pragma once

#include <exception>
#include <map>
#include <vector>

#include "framework/base/string.h"

namespace brix {

class Image;
class Material;

class LogListener {
public:
    virtual ~LogListener() = default;
    virtual void OnRecvLog(const String& text) = 0;
};

class Log {
public:
    struct MeshLog {
        String Image;
        float X;
        float Y;
        float Z;
    };
    using DrawCallLog = std::map<String, int>;

    static constexpr const char* PREF_LOG = "@PREF_LOG";

    static inline bool IsLoggingDrawCall = false;
    static inline bool IsLoggingMesh = false;

    // Sends the exceptions that are passed to ReportIgnored to the console.
    static void Install();

    static void Print(const String& text);
    static void Println(const String& text) { Print(text); }
    // Writes even when printing is off.
    static void DebugLog(const String& text);
    static void DebugLog(const std::exception& exception);

    // The class name without its "Exception" or "Error" ending.
    static String GetThrowableName(const std::exception* exception);
    static String GetThrowableLog(const String& text, const std::exception* exception);

    // Info and Error return the line that they logged, never null.
    static String Info(const String& text, const std::exception* exception = nullptr);
    static String Info(const String& text, const std::exception& exception) { return Info(text, &exception); }
    static String Info(const std::exception& exception);
    static String Error(const String& text, const std::exception* exception = nullptr);
    static String Error(const String& text, const std::exception& exception) { return Error(text, &exception); }
    static String Error(const std::exception& exception);
    // The listener hears of every Error, on the caller's thread. It is not owned.
    static void SetListener(LogListener* listener);

    // The persistent log. These wait for the main thread.
    static void Write(const String& text);
    static String Read();
    static void Delete();

    // Main thread only. Callers test IsLoggingDrawCall or IsLoggingMesh before they add.
    static void StartLogDrawCall();
    static void AddLogDrawCall(const String& name, int count);
    static void AddLogDrawCall(const Image* image, int count);
    static void AddLogDrawCall(const Material* material, int count);
    static const DrawCallLog& EndLogDrawCall();
    static void StartLogMesh();
    static void AddLogMesh(const Image* image, float x, float y, float z);
    static const std::vector<MeshLog>& EndLogMesh();
};

}  // namespace brix
