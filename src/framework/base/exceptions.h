// The exception hierarchy. To catch "any error", catch std::exception: that also covers the engine's and the standard
// library's, and lets a thread's abort (which is none of these) pass.
#pragma once

#include <exception>
#include <string>

#include "framework/base/string.h"

namespace brix {

class Exception : public std::exception {
public:
    explicit Exception(const String& message = nullptr, std::exception_ptr inner = nullptr);

    virtual String GetTypeName() const;
    // "Type: message", followed by the inner errors.
    virtual String ToString() const;
    String Message() const;
    const std::exception_ptr& InnerException() const { return inner_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    String message_;
    std::string what_;
    std::exception_ptr inner_;
};

// The arguments are the names of classes, which can't stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define BRIX_DECLARE_EXCEPTION(Name, Base) \
    class Name : public Base {             \
    public:                                \
        using Base::Base;                  \
    }
// NOLINTEND(bugprone-macro-parentheses)

BRIX_DECLARE_EXCEPTION(ArgumentException, Exception);
BRIX_DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException);
BRIX_DECLARE_EXCEPTION(ArithmeticException, Exception);
BRIX_DECLARE_EXCEPTION(DivideByZeroException, ArithmeticException);
BRIX_DECLARE_EXCEPTION(FormatException, Exception);
BRIX_DECLARE_EXCEPTION(IndexOutOfRangeException, Exception);
BRIX_DECLARE_EXCEPTION(InvalidCastException, Exception);
BRIX_DECLARE_EXCEPTION(InvalidOperationException, Exception);
BRIX_DECLARE_EXCEPTION(KeyNotFoundException, Exception);
BRIX_DECLARE_EXCEPTION(NotSupportedException, Exception);
BRIX_DECLARE_EXCEPTION(NullReferenceException, Exception);
BRIX_DECLARE_EXCEPTION(OverflowException, Exception);
BRIX_DECLARE_EXCEPTION(ThreadInterruptedException, Exception);
BRIX_DECLARE_EXCEPTION(ThreadStateException, Exception);

BRIX_DECLARE_EXCEPTION(IOException, Exception);
BRIX_DECLARE_EXCEPTION(EOFException, IOException);
BRIX_DECLARE_EXCEPTION(FileNotFoundException, IOException);
// A stored record is not valid.
BRIX_DECLARE_EXCEPTION(IllegalFileException, IOException);
// A stored record is whole, but another key scrambled it: only that key can read it.
BRIX_DECLARE_EXCEPTION(OtherKeyException, IllegalFileException);
BRIX_DECLARE_EXCEPTION(SignInException, IOException);

// An error that also carries a message meant for the player.
class VeltoException : public Exception {
public:
    explicit VeltoException(String displayMessage) : displayMessage_(std::move(displayMessage)) {}
    VeltoException(const String& message, String displayMessage, std::exception_ptr inner = nullptr)
        : Exception(message, std::move(inner)), displayMessage_(std::move(displayMessage)) {}

    const String& DisplayMessage() const { return displayMessage_; }

private:
    String displayMessage_;
};

// The platform refused access to a file or folder.
class NotPermitException : public VeltoException {
public:
    enum class PermissionType { Storage = 0 };

    NotPermitException(PermissionType type, const String& message, String displayMessage, std::exception_ptr inner)
        : VeltoException(message, std::move(displayMessage), std::move(inner)), type_(type) {}
    // Tells the player, in their language, how to restore the access.
    NotPermitException(PermissionType type, const String& message, std::exception_ptr inner);

    PermissionType Type() const { return type_; }
    String ToString() const override;

private:
    PermissionType type_;
};

// The error itself when it is a T, else the first T among the errors that it was made from; null when none is. The
// inner errors live on in the outer one, so the answer does as long as `error`.
template <class T>
const T* FindCause(const std::exception& error) {
    if (const auto* found = dynamic_cast<const T*>(&error)) return found;
    const auto* outer = dynamic_cast<const Exception*>(&error);
    if (!outer || !outer->InnerException()) return nullptr;
    try {
        std::rethrow_exception(outer->InnerException());
    } catch (const std::exception& inner) {
        return FindCause<T>(inner);
    } catch (...) {
        return nullptr;
    }
}

// The same three questions for any error, whether or not it is one of ours.
String TypeNameOf(const std::exception& error);
String MessageOf(const std::exception& error);
String Describe(const std::exception& error);
String Describe(const std::exception_ptr& error);

// Every catch block that swallows an error calls this: it is logged and counted, so that a soak run can demand none.
void ReportIgnored(const std::exception& error);
int IgnoredExceptionCount();
// Starts the count again, for a run that follows another in the same process.
void ResetIgnoredExceptionCount();
// Where ReportIgnored logs; standard error until the log installs itself.
void SetIgnoredExceptionSink(void (*sink)(const std::exception& error));

}  // namespace brix
