#include "framework/base/exceptions.h"

#include <atomic>
#include <cstdio>

#include "framework/base/base_hooks.h"
#include "framework/base/type_name.h"

namespace brix {
namespace {

void PrintToStandardError(const std::exception& error) {
    std::fprintf(stderr, "ignored %s\n", Describe(error).ToUtf8().c_str());
}

constinit std::atomic<int> ignoredCount = 0;
constinit std::atomic<void (*)(const std::exception&)> ignoredSink = PrintToStandardError;

String PermissionAdvice(NotPermitException::PermissionType type) {
    return BaseHooks::localise(type == NotPermitException::PermissionType::Storage
                                   ? "デバイスに設定済みのメインアカウントに切り替えてゲームを再起動してください。"
                                   : "アプリの設定画面から「アプリの権限」をすべてオンにして再起動して下さい。");
}

}  // namespace

// The check takes the std::exception_ptr that is kept for an exception that is made and not thrown.
Exception::Exception(const String& message, std::exception_ptr inner)
    : message_(message), what_(message.ToUtf8()), inner_(std::move(inner)) {}  // NOLINT(bugprone-throw-keyword-missing)

String Exception::GetTypeName() const {
    return TypeName(typeid(*this));
}

String Exception::Message() const {
    return message_.IsNull() ? Concat("Exception of type '", GetTypeName(), "' was thrown.") : message_;
}

String Exception::ToString() const {
    const String text = Concat(GetTypeName(), ": ", Message());
    return inner_ ? Concat(text, " ---> ", Describe(inner_)) : text;
}

NotPermitException::NotPermitException(PermissionType type, const String& message, std::exception_ptr inner)
    : NotPermitException(type, message, Concat(PermissionAdvice(type), "<br>", message), std::move(inner)) {}

String NotPermitException::ToString() const {
    return InnerException() ? Describe(InnerException()) : Exception::ToString();
}

String TypeNameOf(const std::exception& error) {
    const auto* ours = dynamic_cast<const Exception*>(&error);
    return ours ? ours->GetTypeName() : TypeName(typeid(error));
}

String MessageOf(const std::exception& error) {
    const auto* ours = dynamic_cast<const Exception*>(&error);
    return ours ? ours->Message() : error.what();
}

String Describe(const std::exception& error) {
    const auto* ours = dynamic_cast<const Exception*>(&error);
    return ours ? ours->ToString() : Concat(TypeNameOf(error), ": ", error.what());
}

String Describe(const std::exception_ptr& error) {
    if (!error) return "";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        return Describe(thrown);
    }
}

void ReportIgnored(const std::exception& error) {
    ++ignoredCount;
    ignoredSink.load()(error);
}

int IgnoredExceptionCount() {
    return ignoredCount;
}

void ResetIgnoredExceptionCount() {
    ignoredCount = 0;
}

void SetIgnoredExceptionSink(void (*sink)(const std::exception& error)) {
    ignoredSink = sink ? sink : PrintToStandardError;
}

}  // namespace brix
