// The exception base of the library and its E-prefixed classes. Messages are UTF-16
// because they carry token text; what() gives a UTF-8 copy for diagnostics.
#pragma once

#include <exception>
#include <string>

namespace qs {

class Exception : public std::exception {
public:
  explicit Exception(std::u16string message);
  ~Exception() override;

  const std::u16string& Message() const noexcept { return message_; }
  void SetMessage(std::u16string message);
  // The class name, as messages that print class names need it.
  virtual const char16_t* ClassName() const noexcept { return u"Exception"; }
  const char* what() const noexcept override { return utf8_.c_str(); }

private:
  std::u16string message_;
  std::string utf8_;
};

// Declares an exception class `Name` deriving from `Base` with its class name.
#define QS_DECLARE_EXCEPTION(Name, Base)                                         \
  class Name : public Base {                                                     \
  public:                                                                        \
    using Base::Base;                                                            \
    const char16_t* ClassName() const noexcept override { return u"" #Name; }  \
  }

QS_DECLARE_EXCEPTION(EListError, Exception);
QS_DECLARE_EXCEPTION(EStreamError, Exception);
QS_DECLARE_EXCEPTION(EAssertionFailed, Exception);

// UTF-16 to UTF-8 for diagnostics only; a lone surrogate becomes U+FFFD.
std::string DiagnosticUtf8(const std::u16string& text);

}  // namespace qs
