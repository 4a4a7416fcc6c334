/*
 * Shows and closes desktop notifications through the notification service on the D-Bus session
 * bus. Each call opens a private connection, sends one message and drops both on return, so no
 * state is kept between calls. Show waits briefly for the id that the service assigns, which the
 * caller needs for Close. Close waits for no answer. When the bus cannot be reached, Show gives
 * nothing and Close does nothing.
 */
#include "engine/desktop_notifications.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace brix::engine::notifications {
namespace {

constexpr const char* SERVICE = "org.freedesktop.Notifications";
constexpr const char* OBJECT = "/org/freedesktop/Notifications";
constexpr const char* INTERFACE = "org.freedesktop.Notifications";
constexpr const char* APPLICATION = "Brixolade";
constexpr const char* ICON = "brixolade";
constexpr dbus_int32_t SERVICE_CHOOSES_TIMEOUT = -1;
// The longest that Show holds up its caller while waiting for the reply.
constexpr int ANSWER_MILLISECONDS = 500;

// libdbus wants a private connection closed before its last reference goes.
struct ConnectionDeleter {
    void operator()(DBusConnection* connection) const {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};
struct MessageDeleter {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Connection = std::unique_ptr<DBusConnection, ConnectionDeleter>;
using Message = std::unique_ptr<DBusMessage, MessageDeleter>;

// A connection of the game's own, so that nothing else on it can end the process when the bus goes away.
Connection Open() {
    const std::string address = SessionBusAddress();
    if (address.empty()) return nullptr;
    DBusError error;
    dbus_error_init(&error);
    Connection connection(dbus_connection_open_private(address.c_str(), &error));
    if (connection) {
        dbus_connection_set_exit_on_disconnect(connection.get(), FALSE);
        // A bus takes no other calls from a connection until it has registered, so one that fails
        // to is dropped.
        if (!dbus_bus_register(connection.get(), &error)) connection.reset();
    }
    dbus_error_free(&error);
    return connection;
}

Message Call(const char* method) {
    return Message(dbus_message_new_method_call(SERVICE, OBJECT, INTERFACE, method));
}

void AppendText(DBusMessageIter& into, const char* text) {
    // libdbus takes the address of the value, which for a string is the address of the pointer.
    dbus_message_iter_append_basic(&into, DBUS_TYPE_STRING, &text);
}

// Even an empty array must name its element type, as that is part of the message's signature.
void AppendEmpty(DBusMessageIter& into, const char* elementType) {
    DBusMessageIter list;
    dbus_message_iter_open_container(&into, DBUS_TYPE_ARRAY, elementType, &list);
    dbus_message_iter_close_container(&into, &list);
}

}  // namespace

std::string SessionBusAddress() {
    // A variable that is set wins even when empty, which Open takes as having no bus.
    if (const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS"); named != nullptr) return named;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || runtime[0] != '/') return "";
    const std::string socket = std::string(runtime) + "/bus";
    // A runtime folder of /run/user/1000 gives "unix:path=/run/user/1000/bus", if that socket
    // exists.
    return std::filesystem::exists(socket) ? "unix:path=" + socket : "";
}

std::optional<std::uint32_t> Show(const std::string& title, const std::string& body) {
    // D-Bus strings must be valid UTF-8, and libdbus treats appending any other as a programming
    // error.
    if (!dbus_validate_utf8(title.c_str(), nullptr) || !dbus_validate_utf8(body.c_str(), nullptr)) return std::nullopt;
    const Connection connection = Open();
    if (!connection) return std::nullopt;
    const Message call = Call("Notify");
    if (!call) return std::nullopt;

    // The order and types below must match the signature of Notify, susssasa{sv}i.
    DBusMessageIter arguments;
    dbus_message_iter_init_append(call.get(), &arguments);
    // Zero asks for a new notification instead of replacing a shown one.
    const dbus_uint32_t replaces = 0;
    AppendText(arguments, APPLICATION);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replaces);
    AppendText(arguments, ICON);
    AppendText(arguments, title.c_str());
    AppendText(arguments, body.c_str());
    AppendEmpty(arguments, DBUS_TYPE_STRING_AS_STRING);
    AppendEmpty(arguments, "{sv}");
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &SERVICE_CHOOSES_TIMEOUT);

    DBusError error;
    dbus_error_init(&error);
    const Message reply(
        dbus_connection_send_with_reply_and_block(connection.get(), call.get(), ANSWER_MILLISECONDS, &error));
    dbus_uint32_t id = 0;
    // A timeout or an error leaves no reply, and a reply without a UINT32 first fails to parse;
    // both count as unanswered.
    const bool answered = reply && dbus_message_get_args(reply.get(), &error, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
    dbus_error_free(&error);
    return answered ? std::optional(id) : std::nullopt;
}

void Close(std::uint32_t id) {
    const Connection connection = Open();
    const Message call = connection ? Call("CloseNotification") : nullptr;
    if (!call) return;
    const dbus_uint32_t number = id;
    dbus_message_append_args(call.get(), DBUS_TYPE_UINT32, &number, DBUS_TYPE_INVALID);
    dbus_connection_send(connection.get(), call.get(), nullptr);
    // Sending only queues the message; without the flush, the connection could close on return
    // before it has left.
    dbus_connection_flush(connection.get());
}

}  // namespace brix::engine::notifications
