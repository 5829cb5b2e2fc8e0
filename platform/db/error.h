#pragma once

#include "platform/base/error.h"

namespace korvel {

// Its message never holds the database's password.
class EDatabaseError : public Exception {
  using Exception::Exception;
};

// The database did not answer in time, or no connection came free.
class EDatabaseTimeout : public EDatabaseError {
  using EDatabaseError::EDatabaseError;
};

}  // namespace korvel
