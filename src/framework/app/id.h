// An identifier of an event or a task: a number, with the names of its owner and of its constant for logs and saves.
#pragma once

#include "framework/base/string.h"

namespace brix {

class InputStream;
class OutputStream;

class Id {
public:
    static constexpr int EMPTY_VALUE = -1;

    // `type` is the full name of the class that declares the id, and `name` that of the constant that holds it.
    explicit Id(int id = EMPTY_VALUE, const String& type = "", const String& name = "Unknown");
    virtual ~Id() = default;

    static const Id& Empty();
    // The one shared copy of an equal text.
    static String Regist(const String& s);

    void Init(int id, const String& type);

    // Ids compare by value alone, with each other and with plain numbers.
    operator int() const { return Value; }
    String ToString() const;

    virtual void Serialize(OutputStream& stream) const;
    virtual void Deserialize(InputStream& stream);

    int Value = EMPTY_VALUE;
    String Name;
    String Type;
    String Key;  // "Type.Value"; empty for an empty id.
};

}  // namespace brix
