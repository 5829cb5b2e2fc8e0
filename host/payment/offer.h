// What a link may be paid for.
#pragma once

#include "host/payment/token.h"

namespace korvel {

class DbConnection;

// A link all of whose invoices are paid.
class EPaidAlready : public EBadLink {
  using EBadLink::EBadLink;
};

// Those of the link's invoices that are still open: a paid one is never charged again. Throws EBadLink when
// that leaves nothing to pay, before the database is asked when the link is too long for the payment's
// cookies, and EPaidAlready.
TokenContent OpenPart(DbConnection& database, TokenContent content);

}  // namespace korvel
