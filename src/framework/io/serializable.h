// The interface of every object that is saved.
#pragma once

namespace brix {

class InputStream;
class OutputStream;

// Deserialize reads the fields in the order in which Serialize wrote them. An object that the serializer is to create
// needs a default constructor.
class ISerializable {
public:
    virtual ~ISerializable() = default;

    virtual void Serialize(OutputStream& stream) const = 0;
    virtual void Deserialize(InputStream& stream) = 0;
};

}  // namespace brix
