// Typed properties that design records and program code set by name.
//
// A control or window declares each of its design properties as a
// Property<T> member; the member registers itself with its owner under its
// name and C++ type, and that declared type alone fixes the width of the
// property's value in a design record (a bevel button's Value is a bool, a
// page panel's an int32_t).
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "framework/Color.h"

namespace fw {

// The value types of design records.
enum class PropType {
  Boolean,  // 1 byte
  Byte,     // 1-byte code (TextUnit)
  Int32,    // 4 bytes, little-endian two's complement
  Raw4,     // 4 opaque bytes (MacProcID)
  Color,    // 4 bytes: blue, green, red, 0
  Single,   // IEEE single, little-endian
  Double,   // IEEE double, little-endian
  String,   // u32 length, then UTF-8 bytes
};

using PropValue = std::variant<bool, uint8_t, int32_t, uint32_t, Color, float, double, QString>;

template <class T> struct PropTypeOf;
template <> struct PropTypeOf<bool> { static constexpr PropType value = PropType::Boolean; };
template <> struct PropTypeOf<uint8_t> { static constexpr PropType value = PropType::Byte; };
template <> struct PropTypeOf<int32_t> { static constexpr PropType value = PropType::Int32; };
template <> struct PropTypeOf<uint32_t> { static constexpr PropType value = PropType::Raw4; };
template <> struct PropTypeOf<Color> { static constexpr PropType value = PropType::Color; };
template <> struct PropTypeOf<float> { static constexpr PropType value = PropType::Single; };
template <> struct PropTypeOf<double> { static constexpr PropType value = PropType::Double; };
template <> struct PropTypeOf<QString> { static constexpr PropType value = PropType::String; };

// The registry of an object's named properties.
class PropertyOwner {
 public:
  struct Slot {
    QString name;
    PropType type;
    std::function<void(const PropValue&)> set;
    std::function<PropValue()> get;
  };

  PropertyOwner() = default;
  PropertyOwner(const PropertyOwner&) = delete;
  PropertyOwner& operator=(const PropertyOwner&) = delete;
  virtual ~PropertyOwner() = default;

  // A later declaration of the same name replaces the earlier one, so that
  // a subclass can give a property of its base another type.
  void DeclareProperty(const QString& name, PropType type, std::function<void(const PropValue&)> set,
                       std::function<PropValue()> get);
  const Slot* FindProperty(const QString& name) const;
  const std::vector<Slot>& Properties() const { return slots_; }

  // Sets or reads a property by name; throws RuntimeException for an
  // unknown name or a value of the wrong type.
  void SetProperty(const QString& name, const PropValue& v);
  PropValue GetProperty(const QString& name) const;

 private:
  std::vector<Slot> slots_;
};

// A value with a hook that runs after every assignment with the previous
// value (the hook decides whether a change raises an event). Attributes are
// not reachable by name; Property<T> below is.
template <class T>
class Attribute {
 public:
  using Hook = std::function<void(const T& previous)>;

  explicit Attribute(T initial = T(), Hook hook = nullptr) : value_(std::move(initial)), hook_(std::move(hook)) {}
  Attribute(const Attribute&) = delete;
  Attribute& operator=(const Attribute& o) { set(o.value_); return *this; }

  const T& get() const { return value_; }
  operator const T&() const { return value_; }

  void set(const T& v) {
    T previous = value_;
    value_ = v;
    if (hook_) hook_(previous);
  }
  // Stores a value without running the hook (the control's own widget
  // reporting a change that the control then announces itself).
  void setQuietly(const T& v) { value_ = v; }
  void setHook(Hook h) { hook_ = std::move(h); }

  Attribute& operator=(const T& v) { set(v); return *this; }
  template <class U, class = std::enable_if_t<std::is_constructible_v<T, U&&> &&
                                              !std::is_same_v<std::decay_t<U>, T> &&
                                              !std::is_base_of_v<Attribute, std::decay_t<U>>>>
  Attribute& operator=(U&& v) { set(T(std::forward<U>(v))); return *this; }

  template <class U> Attribute& operator+=(const U& d) { set(T(value_ + d)); return *this; }
  template <class U> Attribute& operator-=(const U& d) { set(T(value_ - d)); return *this; }
  Attribute& operator++() { set(T(value_ + 1)); return *this; }
  Attribute& operator--() { set(T(value_ - 1)); return *this; }

  const T* operator->() const { return &value_; }

 private:
  T value_;
  Hook hook_;
};

// A design property: an attribute registered with its owner under its name
// and declared type.
template <class T>
class Property : public Attribute<T> {
 public:
  using typename Attribute<T>::Hook;
  using Attribute<T>::operator=;

  Property(PropertyOwner* owner, const char* name, T initial = T(), Hook hook = nullptr)
      : Attribute<T>(std::move(initial), std::move(hook)) {
    owner->DeclareProperty(
        QString::fromLatin1(name), PropTypeOf<T>::value,
        [this](const PropValue& v) { this->set(std::get<T>(v)); },
        [this]() { return PropValue(this->get()); });
  }
  Property& operator=(const Property& o) { this->set(o.get()); return *this; }
};

}  // namespace fw
