// Events of controls and windows, bound by the program to its handlers.
#pragma once

#include <QString>
#include <functional>
#include <type_traits>
#include <utility>

namespace fw {

class Control;

template <class Sig> class Event;

// One bindable event. Raising an unbound event does nothing and gives the
// default result (false for a Boolean event).
template <class R, class... A>
class Event<R(A...)> {
 public:
  using Fn = std::function<R(A...)>;

  void Bind(const QString& handlerName, Fn fn) {
    name_ = handlerName;
    fn_ = std::move(fn);
  }
  void Unbind() { fn_ = nullptr; name_.clear(); }
  bool IsBound() const { return bool(fn_); }
  const QString& HandlerName() const { return name_; }

  R operator()(A... a) const {
    if (!fn_) {
      if constexpr (std::is_void_v<R>) return;
      else return R();
    }
    return fn_(std::forward<A>(a)...);
  }

 private:
  QString name_;
  Fn fn_;
};

// Binds an event whose first argument is the raising control to a method of
// the window that takes the control as its own framework class:
//   fw::Bind(rb->OnAction, "RBT_Action", this, &MW::RBT_Action);
template <class W, class C, class R, class... EA, class... MA>
void Bind(Event<R(Control*, EA...)>& ev, const QString& name, W* target, R (W::*method)(C*, MA...)) {
  static_assert(sizeof...(EA) == sizeof...(MA), "handler arguments must match the event");
  ev.Bind(name, [target, method](Control* c, EA... a) -> R {
    return (target->*method)(static_cast<C*>(c), std::forward<EA>(a)...);
  });
}

}  // namespace fw
