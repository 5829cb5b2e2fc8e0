#pragma once

namespace korvel {

class PaymentPage {};

}  // namespace korvel
