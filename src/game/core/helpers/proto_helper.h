#pragma once

#include <stdexcept>

#include "game/core/helpers/bytes.h"

namespace game {

// Turns Protocol Buffers records into bytes and back. Failures are thrown. Any thread may call.
class ProtoHelper {
public:
    template <class Record>
    static Bytes Serialize(const Record& obj) {
        Bytes bytes(obj.ByteSizeLong());
        if (!obj.SerializeToArray(bytes.data(), static_cast<int>(bytes.size()))) {
            throw std::runtime_error("cannot encode a " + obj.GetTypeName());
        }
        return bytes;
    }

    template <class Record>
    static Record Deserialize(ByteView data) {
        Record record;
        if (!record.ParseFromArray(data.data(), static_cast<int>(data.size()))) {
            throw std::runtime_error("the bytes do not encode a " + record.GetTypeName());
        }
        return record;
    }

    // A copy of what the encoding carries, sharing nothing with the original.
    template <class Record>
    static Record MemCopy(const Record& obj) {
        return Deserialize<Record>(Serialize(obj));
    }
};

}  // namespace game
