#pragma once

#include <functional>
#include <tuple>

#include "core/argument.h"

namespace vizire {

// The values of one request, on their way to the function that answers it.
class Invocation {
 public:
  Invocation(std::span<const Value> values, const Texts& names) : values_(values), names_(names) {}

  Argument argument(std::size_t index) {
    static const Value missing(Value::Kind::Missing);
    return {index < values_.size() ? values_[index] : missing, names_[index], &target_};
  }

  // A new root is adopted, and a reference to an object answers with its handle.
  template <class T>
  Value result(T&& value) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_base_of_v<Object, Plain>) {
      return Session::current().handleOf(value, *target_);
    } else if constexpr (std::is_convertible_v<Plain, std::unique_ptr<Root>>) {
      return Session::current().adopt(std::forward<T>(value));
    } else {
      return Value(std::forward<T>(value));
    }
  }

 private:
  std::span<const Value> values_;
  const Texts& names_;
  Root* target_ = nullptr;
};

namespace binding {

template <class... Parameters>
struct Takes {
  static constexpr std::size_t count = sizeof...(Parameters);
  // A first parameter that is an object stands for the handle that the request is about.
  static constexpr bool takesObject = [] {
    if constexpr (count == 0) {
      return false;
    } else {
      using First = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Parameters...>>>;
      return std::is_base_of_v<Object, First> &&
             std::is_reference_v<std::tuple_element_t<0, std::tuple<Parameters...>>>;
    }
  }();

  template <auto function, std::size_t... positions>
  static Value answer(Invocation& invocation, std::index_sequence<positions...>) {
    // Braces convert from left to right, and all before the function can change anything.
    std::tuple<decltype(FromArgument<std::remove_cvref_t<Parameters>>::from(std::declval<Argument>()))...> converted{
        FromArgument<std::remove_cvref_t<Parameters>>::from(invocation.argument(positions))...};
    if constexpr (std::is_void_v<std::invoke_result_t<decltype(function), Parameters...>>) {
      std::apply(function, std::move(converted));
      return {};
    } else {
      return invocation.result(std::apply(function, std::move(converted)));
    }
  }
};

template <class Result, class... Parameters>
Takes<Parameters...> parametersOf(Result (*)(Parameters...));
template <class Result, class Class, class... Parameters>
Takes<Class&, Parameters...> parametersOf(Result (Class::*)(Parameters...));
template <class Result, class Class, class... Parameters>
Takes<Class&, Parameters...> parametersOf(Result (Class::*)(Parameters...) const);

template <auto function>
Value answer(Invocation& invocation) {
  using Signature = decltype(parametersOf(function));
  return Signature::template answer<function>(invocation, std::make_index_sequence<Signature::count>());
}

}  // namespace binding

// Every request that the engine answers, by name.
class RequestTable {
 public:
  struct Request {
    Texts parameters;  // "handle" first, for a request about an object
    Value (*answer)(Invocation&);
    bool changesCharts;
  };

  // Adds the requests of one engine class. A signature reads "setPos(x, y)". The function is a member function, or a
  // free one; if that has one parameter more than the signature, the first is the object.
  class Class {
   public:
    // May change how a chart is laid out or drawn.
    template <auto function>
    void setter(std::string_view signature) {
      using Signature = decltype(binding::parametersOf(function));
      add(signature, Signature::count, Signature::takesObject, binding::answer<function>, true);
    }
    // Leaves every chart's layout as good as it was: a question, an output, or work on something that is no chart.
    template <auto function>
    void action(std::string_view signature) {
      using Signature = decltype(binding::parametersOf(function));
      add(signature, Signature::count, Signature::takesObject, binding::answer<function>, false);
    }
    template <class T>
    void destructor() {
      action<&destroy<T>>("destroy()");
    }

   private:
    friend class RequestTable;
    Class(RequestTable& table, std::string prefix) : table_(table), prefix_(std::move(prefix)) {}
    void add(std::string_view signature, std::size_t parameterCount, bool takesObject, Value (*answer)(Invocation&),
             bool changesCharts);

    template <class T>
    static void destroy(T& root) {
      Session::current().destroy(root);
    }

    RequestTable& table_;
    std::string prefix_;
  };

  Class of(std::string_view className) { return {*this, std::string(className) + "."}; }
  Class withoutClass() { return {*this, ""}; }

  // Throws Error. The calling thread must hold a Session.
  Value answer(const std::string& name, std::span<const Value> values) const;

  const std::unordered_map<std::string, Request>& requests() const { return requests_; }

 private:
  std::unordered_map<std::string, Request> requests_;
};

}  // namespace vizire
