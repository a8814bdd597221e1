/*
 * Declares the profile's record types and brings them into `game`, so that headers can name them
 * in references and handles without pulling in the generated code.
 */
#pragma once

// The names of the profile's records. Include "game/data/profile/profile.pb.h" to read or change their
// fields.

namespace google::protobuf {
// Declared only so that StagePassList can be named below. Its parameters must match protobuf's own
// template.
template <class Element>
class RepeatedPtrField;
}  // namespace google::protobuf

namespace com::norvane::localstore {
// These names and their namespace must match the generated classes; otherwise they declare
// separate types that are never completed.
class DiySimStage;
class DiySimStageItem;
class IRemoteCtrlSetting;
class PlayerDataStore;
class PlayerSettings;
class SimCtrlParamSettings;
class StageAllSaveInfo;
class StageItemSaveInfo;
class StagePassInfo;
class StagePassInfoItem;
class StageSaveInfo;
}  // namespace com::norvane::localstore

namespace game {
using com::norvane::localstore::DiySimStage;
using com::norvane::localstore::DiySimStageItem;
using com::norvane::localstore::IRemoteCtrlSetting;
using com::norvane::localstore::PlayerDataStore;
using com::norvane::localstore::PlayerSettings;
using com::norvane::localstore::SimCtrlParamSettings;
using com::norvane::localstore::StageAllSaveInfo;
using com::norvane::localstore::StageItemSaveInfo;
using com::norvane::localstore::StagePassInfo;
using com::norvane::localstore::StagePassInfoItem;
using com::norvane::localstore::StageSaveInfo;

using StagePassList = google::protobuf::RepeatedPtrField<StagePassInfo>;
}  // namespace game
