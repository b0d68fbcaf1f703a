#pragma once
#include "core/EventDispatcher.h"

namespace KelvoGame {

// The one bus shared by the whole process, with static forms of its operations. Publishers and
// subscribers of the game go through these.
class CurrentEventManager {
public:
    CurrentEventManager() = delete;

    // Made by the first call and never replaced, reset or destroyed, so that objects torn down at
    // exit can still unsubscribe.
    static EventDispatcher& GetInstance();

    template <typename TEvent>
    static EventDispatcher::EventCallback<TEvent>& OnEvent() {
        return GetInstance().OnEvent<TEvent>();
    }

    template <typename TEvent>
    static void Publish(const TEvent& e, bool post = false, bool deferred = false) {
        GetInstance().Publish(e, post, deferred);
    }
    template <typename TEvent>
    static void Post(const TEvent& e) {
        GetInstance().Post(e);
    }
    template <typename TEvent>
    static void PublishDefered(const TEvent& e) {
        GetInstance().PublishDefered(e);
    }

    template <typename TEvent>
    static void Subscribe(const EventDispatcher::Handler<TEvent>& action) {
        GetInstance().Subscribe<TEvent>(action);
    }
    template <typename TEvent>
    static void SubscribePre(const EventDispatcher::Handler<TEvent>& action) {
        GetInstance().SubscribePre<TEvent>(action);
    }
    template <typename TEvent>
    static void SubscribePost(const EventDispatcher::Handler<TEvent>& action) {
        GetInstance().SubscribePost<TEvent>(action);
    }
    template <typename TEvent>
    static void Unsubscribe(const EventDispatcher::Handler<TEvent>& action) {
        GetInstance().Unsubscribe<TEvent>(action);
    }

    template <typename TEvent, typename T>
    static void Subscribe(T* object, void (T::*method)(const TEvent&)) {
        GetInstance().Subscribe(object, method);
    }
    template <typename TEvent, typename T>
    static void SubscribePre(T* object, void (T::*method)(const TEvent&)) {
        GetInstance().SubscribePre(object, method);
    }
    template <typename TEvent, typename T>
    static void SubscribePost(T* object, void (T::*method)(const TEvent&)) {
        GetInstance().SubscribePost(object, method);
    }
    template <typename TEvent, typename T>
    static void Unsubscribe(T* object, void (T::*method)(const TEvent&)) {
        GetInstance().Unsubscribe(object, method);
    }

private:
    static EventDispatcher* _instance;
};

}  // namespace KelvoGame
