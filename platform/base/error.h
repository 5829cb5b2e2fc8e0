// The exceptions that the whole program shares. Their class names show in reports.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/base/type_name.h"

namespace korvel {

class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Ends the current action without a report.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
};

class EConvertError : public Exception {
  using Exception::Exception;
};
class EIntOverflow : public Exception {
  using Exception::Exception;
};
class EInOutError : public Exception {
  using Exception::Exception;
};
class EFOpenError : public Exception {
  using Exception::Exception;
};
class EComponentError : public Exception {
  using Exception::Exception;
};

// An error whose message is meant for the user as it stands: the plain message box shows it.
class UniErrorException : public Exception {
  using Exception::Exception;
};

// An error after which the session cannot go on: the exception page shows it.
class EUniSessionException : public Exception {
  using Exception::Exception;
};

// The exception's class without its namespace, such as "EConvertError".
inline std::string ExceptionClassName(const std::exception& error) { return TypeName(typeid(error)); }

}  // namespace korvel
