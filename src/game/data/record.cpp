/*
 * Uses protobuf reflection to handle records of any type, for log text and for access to unknown
 * fields. ToString and ValueText call each other, so sub-records are written out at every depth by
 * the same rules, the skipped field included.
 */
#include "game/data/record.h"

#include <algorithm>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "game/core/helpers/string_helper.h"

namespace game {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

std::string ValueText(const Message& record, const FieldDescriptor* field) {
    // Tested first because the single-value getters below must not be called on a repeated field.
    // A list of int32 gives "List<int32>", and a list of records gives the name of their type.
    if (field->is_repeated()) {
        return "List<" + (field->message_type() ? field->message_type()->name() : field->type_name()) + ">";
    }
    const auto& values = *record.GetReflection();
    switch (field->type()) {
        case FieldDescriptor::TYPE_INT32:
            return std::to_string(values.GetInt32(record, field));
        case FieldDescriptor::TYPE_FLOAT:
            return StringHelper::GetStringFromFloat(values.GetFloat(record, field));
        case FieldDescriptor::TYPE_BOOL:
            return values.GetBool(record, field) ? "True" : "False";
        case FieldDescriptor::TYPE_STRING:
            return values.GetString(record, field);
        case FieldDescriptor::TYPE_MESSAGE:
            // An absent sub-record ends the descent. Otherwise a type that contains itself would
            // recurse through its default instance without end.
            return values.HasField(record, field) ? ToString(values.GetMessage(record, field)) : "";
        default:
            return field->type_name();
    }
}

}  // namespace

std::string ToString(const Message& record) {
    const auto& type = *record.GetDescriptor();
    std::vector<const FieldDescriptor*> fields(static_cast<std::size_t>(type.field_count()));
    std::ranges::generate(fields, [&, next = 0]() mutable { return type.field(next++); });
    // Declaration order need not follow the tags: fields declared with tags 3, 1, 2 are printed as
    // 1, 2, 3.
    std::ranges::sort(fields, {}, &FieldDescriptor::number);

    std::string text;
    for (const FieldDescriptor* field : fields) {
        if (field->name() == "password") continue;  // this text ends up in logs
        text += field->name() + ": " + ValueText(record, field) + "  ";
    }
    return text;
}

google::protobuf::UnknownFieldSet* GetExtensionObject(Message& record, bool createIfMissing) {
    const auto& values = *record.GetReflection();
    if (!createIfMissing && values.GetUnknownFields(record).empty()) return nullptr;
    return values.MutableUnknownFields(&record);
}

}  // namespace game
