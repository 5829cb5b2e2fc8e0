// The stand-in bank's sales and its rules for them.
import { randomBytes, randomInt } from 'node:crypto';

// The one merchant that the stand-in knows.
export const MERCHANT = { terminalId: '1234567', userName: 'sandbox', userPassword: 'sandbox-password' };

const CODE = {
  success: '0',
  cancelled: '17',
  unknownMerchant: '21',
  wrongLogin: '24',
  badAmount: '25',
  badDate: '35',
  orderUsed: '41',
  noSuchSale: '42',
  alreadyVerified: '43',
  notVerified: '44',
  alreadySettled: '45',
  reversed: '48',
  badCallback: '62',
};

const REVERSAL_MS = 20 * 60 * 1000;
const DATE = /^20\d\d(0[1-9]|1[0-2])(0[1-9]|[12]\d|3[01])$/;
const TIME = /^([01]\d|2[0-3])[0-5]\d[0-5]\d$/;

// A sale goes from 'requested' to 'cancelled', or to 'paid' and on to 'verified' and 'settled'. One that
// stays 'paid' for too long is 'reversed', and so is one that the merchant gives back before it is settled.
export class Ledger {
  // By order number. Numbers are kept as text, since they have 64 bits.
  sales = new Map();
  #byRefId = new Map();
  #nextReference = randomInt(1e11, 9e11);

  // The result of one of the four operations.
  answer(operation, request) {
    if (request.terminalId !== MERCHANT.terminalId) return CODE.unknownMerchant;
    if (request.userName !== MERCHANT.userName || request.userPassword !== MERCHANT.userPassword) {
      return CODE.wrongLogin;
    }
    if (operation === 'bpPayRequest') return this.#open(request);

    const sale = this.sales.get(request.saleOrderId);
    if (!sale?.reference) return CODE.noSuchSale;
    if (operation === 'bpSaleReferenceIdRequest') return sale.reference;
    if (request.saleReferenceId !== sale.reference) return CODE.noSuchSale;
    if (sale.state === 'paid' && Date.now() - sale.paidAt > REVERSAL_MS) sale.state = 'reversed';
    if (sale.state === 'reversed') return CODE.reversed;
    const carryOut = {
      bpVerifyRequest: this.#verify,
      bpSettleRequest: this.#settle,
      bpReversalRequest: this.#reverse,
    }[operation];
    return carryOut.call(this, sale);
  }

  saleOf(refId) {
    return this.#byRefId.get(refId);
  }

  // The payer's choice on the start page, of which only the first counts. Returns the fields that the
  // browser posts back to the merchant.
  decide(sale, pays) {
    if (sale.state === 'requested' && pays) {
      Object.assign(sale, { state: 'paid', reference: String(this.#nextReference++), paidAt: Date.now() });
    } else if (sale.state === 'requested') {
      sale.state = 'cancelled';
    }
    const fields = { RefId: sale.refId, ResCode: CODE.cancelled, SaleOrderId: sale.orderId };
    if (!sale.reference) return fields;
    return { ...fields, ResCode: CODE.success, SaleReferenceId: sale.reference, FinalAmount: sale.amount };
  }

  #open({ orderId, amount, localDate, localTime, additionalData, callBackUrl }) {
    if (!/^[1-9]\d*$/.test(amount)) return CODE.badAmount;
    if (!DATE.test(localDate) || !TIME.test(localTime)) return CODE.badDate;
    if (!/^https?:/.test(callBackUrl) || !URL.canParse(callBackUrl)) return CODE.badCallback;
    if (this.sales.has(orderId)) return CODE.orderUsed;

    const refId = randomBytes(8).toString('hex').toUpperCase();
    const sale = { state: 'requested', orderId, amount, additionalData, callBackUrl, refId };
    this.sales.set(orderId, sale);
    this.#byRefId.set(refId, sale);
    return `${CODE.success},${refId}`;
  }

  #verify(sale) {
    if (sale.state !== 'paid') return CODE.alreadyVerified;
    sale.state = 'verified';
    return CODE.success;
  }

  #reverse(sale) {
    if (sale.state === 'settled') return CODE.alreadySettled;
    sale.state = 'reversed';
    return CODE.success;
  }

  #settle(sale) {
    if (sale.state === 'paid') return CODE.notVerified;
    if (sale.state === 'settled') return CODE.alreadySettled;
    sale.state = 'settled';
    return CODE.success;
  }
}
