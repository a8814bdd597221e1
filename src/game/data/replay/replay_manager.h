#pragma once

#include "game/core/ui/layouts.h"
#include "game/core/ui/ui_component.h"

namespace game {

// The button that would start and stop recording a flight. No platform supports recording yet, so the game
// never creates it and the recording operations are empty.
class ReplayManager : public UIComponent {
public:
    enum class RecordState { NONE, STARTED, STOPED };

    static bool IsSupportReplay() { return false; }
    static void StartRecording() {}
    static void StopRecording() {}
    static void DiscardRecording() {}
    static void DisplayRecordingContent() {}

    static void Open() {}
    static void Close() {
        if (instance) instance->Hide();
    }

    // Turns a new copy of its template into the widget.
    static void OnInit(const engine::Ref<engine::Node>& newGo);

private:
    void InitElements();
    void RefreshUI() { layouts.ShowCurrent(); }
    void Hide() { Active(false); }
    void OnRecordPlayBtnClick();
    void ShowAction(bool show);
    void UpdateBtnIcon();

    static inline engine::Ref<ReplayManager> instance;

    Layouts layouts;
    RecordState curState = RecordState::NONE;
};

}  // namespace game
