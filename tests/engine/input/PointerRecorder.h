#pragma once
#include <string>
#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Behaviour.h"

namespace inputtest {

// One pointer event a recorder heard: "<label>.<Event>" and the data it came with.
struct Heard {
    std::string what;
    engine::PointerEventData data;
};

// The handler mixins: each hears one pointer event and hands it to the recorder's Record.
class Sink {
public:
    virtual ~Sink() = default;
    virtual void Record(const char* event, const engine::PointerEventData& data) = 0;
};

#define INPUTTEST_HEARS(Mixin, Interface, Method, Event)                                    \
    class Mixin : public engine::Interface, public virtual Sink {                           \
    public:                                                                                 \
        void Method(const engine::PointerEventData& data) override { Record(Event, data); } \
    };
INPUTTEST_HEARS(HearsDown, IPointerDownHandler, OnPointerDown, "Down")
INPUTTEST_HEARS(HearsUp, IPointerUpHandler, OnPointerUp, "Up")
INPUTTEST_HEARS(HearsClick, IPointerClickHandler, OnPointerClick, "Click")
INPUTTEST_HEARS(HearsPotentialDrag, IInitializePotentialDragHandler, OnInitializePotentialDrag,
                "PotentialDrag")
INPUTTEST_HEARS(HearsBeginDrag, IBeginDragHandler, OnBeginDrag, "BeginDrag")
INPUTTEST_HEARS(HearsDrag, IDragHandler, OnDrag, "Drag")
INPUTTEST_HEARS(HearsEndDrag, IEndDragHandler, OnEndDrag, "EndDrag")
INPUTTEST_HEARS(HearsScroll, IScrollHandler, OnScroll, "Scroll")
#undef INPUTTEST_HEARS

// A behaviour that handles the pointer events of its mixins and writes each into a shared list.
template <typename... Hears>
class Recorder : public engine::Behaviour, public Hears... {
public:
    Recorder(std::vector<Heard>* heard, std::string label) : m_heard(heard), m_label(std::move(label)) {}

    void Record(const char* event, const engine::PointerEventData& data) override {
        m_heard->push_back({m_label + "." + event, data});
    }

private:
    std::vector<Heard>* m_heard;
    std::string m_label;
};

using PointerRecorder = Recorder<HearsDown, HearsUp, HearsClick, HearsPotentialDrag, HearsBeginDrag,
                                 HearsDrag, HearsEndDrag, HearsScroll>;
// A button: press, release and click, no drag.
using PressRecorder = Recorder<HearsDown, HearsUp, HearsClick>;
// A scroll view: drags only.
using DragRecorder = Recorder<HearsPotentialDrag, HearsBeginDrag, HearsDrag, HearsEndDrag>;

}  // namespace inputtest
