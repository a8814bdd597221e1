#pragma once

#include <string>

namespace google::protobuf {
class Message;
class UnknownFieldSet;
}  // namespace google::protobuf

namespace game {

// Any record as text for a log, its fields in tag order: "thro: 0.5  frameIdx: 3  ". A list shows only its
// type, and a sub-record its own text form.
std::string ToString(const google::protobuf::Message& record);

// The fields that a record was read with but does not define; they are written back with it. Null when there
// are none, unless `createIfMissing`.
google::protobuf::UnknownFieldSet* GetExtensionObject(google::protobuf::Message& record,
                                                      bool createIfMissing);

}  // namespace game
