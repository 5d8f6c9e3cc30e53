// Object references as the program uses them: nil is a value, and using a
// nil reference raises NilObjectException (which the dispatch guard turns
// into a report) instead of crashing.
#pragma once

#include <QPointer>
#include <memory>
#include <type_traits>

#include "framework/Guard.h"

namespace fw {

// A reference to a control or window: Qt-owned objects, nil once deleted.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : p_(p) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : p_(o.get()) {}

  T* get() const { return p_.data(); }
  T* operator->() const {
    T* p = p_.data();
    if (!p) throw NilObjectException();
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return !p_.isNull(); }
  bool IsNil() const { return p_.isNull(); }
  operator T*() const { return p_.data(); }

  // The framework's class-testing conversion: nil stays nil, another class
  // raises IllegalCastException.
  template <class U>
  Ref<U> As() const {
    T* p = p_.data();
    if (!p) return Ref<U>();
    U* u = dynamic_cast<U*>(p);
    if (!u) throw IllegalCastException();
    return Ref<U>(u);
  }

 private:
  QPointer<T> p_;
};

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) { return a.get() == b.get(); }

// A shared reference to a plain object (pictures, folder items, menu rows).
template <class T>
class Shared {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}
  Shared(std::shared_ptr<T> p) : p_(std::move(p)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Shared(const Shared<U>& o) : p_(o.ptr()) {}

  T* get() const { return p_.get(); }
  const std::shared_ptr<T>& ptr() const { return p_; }
  T* operator->() const {
    if (!p_) throw NilObjectException();
    return p_.get();
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return bool(p_); }
  bool IsNil() const { return !p_; }
  long UseCount() const { return p_.use_count(); }

 private:
  std::shared_ptr<T> p_;
};

template <class T, class U>
bool operator==(const Shared<T>& a, const Shared<U>& b) { return a.get() == b.get(); }

template <class T, class... A>
Shared<T> MakeShared(A&&... a) { return Shared<T>(std::make_shared<T>(std::forward<A>(a)...)); }

}  // namespace fw
