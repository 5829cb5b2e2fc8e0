// A stand-in for the bank's gateway: the SOAP service, the start page, and switches that make it fail.
import { once } from 'node:events';
import { createServer } from 'node:http';
import { text } from 'node:stream/consumers';

import soap from 'soap';

import { OPERATIONS, TYPES_QUERY, serviceDocument, typesDocument } from './description.js';
import { Ledger } from './ledger.js';
import { refusalPage, startPage, wayBackPage } from './pages.js';

const SERVICE_PATH = '/pgwchannel/services/pgw';

const xml = (body, status = 200) => ({ status, type: 'text/xml', body });
const html = (body, status = 200) => ({ status, type: 'text/html', body });
const never = () => new Promise(() => {});

const FAULT = `<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><s:Fault>
  <faultcode>s:Server</faultcode><faultstring>The stand-in was told to &lt;b>fail&lt;/b></faultstring>
  </s:Fault></s:Body></s:Envelope>`;

// A failure is a function of `carryOut`, which does the request's work and gives its answer. What the
// failure returns is sent; when it returns nothing, the connection is cut.
export const FAILURES = {
  hang: never,
  drop: () => {},
  fault: () => xml(FAULT, 500),
  garble: () => html('<html><h1>Down for maintenance'),
  // These three leave the caller in the dark about work that was done.
  stall: (carryOut) => carryOut().then(never),
  lose: (carryOut) => carryOut().then(() => {}),
  cut: (carryOut) => carryOut().then(({ body }) => xml(body.slice(0, body.lastIndexOf('</')))),
};

class Bank {
  ledger = new Ledger();
  // Every SOAP call that was answered, as {operation, request, result}.
  calls = [];
  // The value for the setting gateway_url.
  url;
  #server = createServer((request, response) => this.#serve(request, response));
  #soap;
  #failures = new Map();

  async listen(port) {
    await once(this.#server.listen(port, '127.0.0.1'), 'listening');
    // Not 127.0.0.1, where Korvel is: the way back must be cross-site, as it is from the real bank.
    this.url = `http://localhost:${this.#server.address().port}`;
    this.#soap = await this.#startSoap();
  }

  async stop() {
    this.#server.close();
    this.#server.closeAllConnections();
    await once(this.#server, 'close');
  }

  // Makes the next `times` requests for an operation, or for 'wsdl', fail. `how` is a name of FAILURES,
  // a function like those, or {result} for an answer that is given without doing the work.
  fail(operation, how, times = Infinity) {
    const failure = typeof how === 'string' ? FAILURES[how] : how;
    if (!failure) throw new Error(`No such failure: ${how}`);
    if (operation !== 'wsdl' && !OPERATIONS[operation]) throw new Error(`No such operation: ${operation}`);
    this.#failures.set(operation, { failure, times });
  }

  recover() {
    this.#failures.clear();
  }

  #startSoap() {
    const method = (operation) => (request, _callback, _headers, { connection }) => {
      const result = connection.forcedResult ?? this.ledger.answer(operation, request);
      this.calls.push({ operation, request, result });
      return { return: result };
    };
    const port = Object.fromEntries(Object.keys(OPERATIONS).map((name) => [name, method(name)]));
    return new Promise((resolve, reject) => soap.createServerless({
      path: SERVICE_PATH,
      services: { PaymentGatewayImplService: { PaymentGatewayImplPort: port } },
      xml: serviceDocument(this.url + SERVICE_PATH),
      httpClient: { request: (_url, _body, done) => done(null, { status: 200 }, typesDocument) },
      // A JavaScript number has too few digits for a long.
      customDeserializer: { long: (digits) => digits },
      suppressStack: true,
      callback: (error, server) => (error ? reject(error) : resolve(server)),
    }));
  }

  async #serve(request, response) {
    const answer = await this.#route(request).catch((error) => html(refusalPage(error.message), 500));
    if (!answer) return response.destroy();
    response.writeHead(answer.status, { 'Content-Type': `${answer.type}; charset=utf-8` }).end(answer.body);
  }

  async #route(request) {
    const body = await text(request);
    switch (`${request.method} ${request.url}`) {
      case `GET ${SERVICE_PATH}?wsdl`:
        return this.#unlessFailing('wsdl', async () => xml(serviceDocument(this.url + SERVICE_PATH)));
      case `GET ${SERVICE_PATH}${TYPES_QUERY}`:
        return xml(typesDocument);
      case `POST ${SERVICE_PATH}`:
        return this.#call(body, request.headers);
      case 'POST /pgwchannel/startpay.mellat':
        return this.#start(new URLSearchParams(body), request.headers.referer);
      case 'POST /pgwchannel/decide':
        return this.#decide(new URLSearchParams(body));
      default:
        return html(refusalPage('Nothing here: a payment begins on the merchant\'s page.'), 404);
    }
  }

  #unlessFailing(operation, carryOut) {
    const armed = this.#failures.get(operation);
    if (!armed || armed.times-- <= 0) return carryOut();
    const { failure } = armed;
    return typeof failure === 'function' ? failure(() => carryOut()) : carryOut(failure.result);
  }

  #call(body, headers) {
    return this.#unlessFailing(body.match(/bp\w+Request/)?.[0], async (forcedResult) => {
      const answer = await this.#soap.processRequest(body, { headers, connection: { forcedResult } });
      return xml(answer.body, answer.statusCode);
    });
  }

  #start(form, referer) {
    const sale = this.ledger.saleOf(form.get('RefId'));
    if (sale?.state !== 'requested') return html(refusalPage('This payment is unknown or over.'), 400);
    if (!referer || new URL(referer).hostname !== new URL(sale.callBackUrl).hostname) {
      return html(refusalPage('The browser did not come from the merchant\'s domain.'), 403);
    }
    return html(startPage(sale));
  }

  #decide(form) {
    const sale = this.ledger.saleOf(form.get('RefId'));
    if (!sale) return html(refusalPage('This payment is unknown.'), 400);
    return html(wayBackPage(sale.callBackUrl, this.ledger.decide(sale, form.get('choice') === 'pay')));
  }
}

// On a free port, unless one is given.
export async function startBank({ port = 0 } = {}) {
  const bank = new Bank();
  await bank.listen(port);
  return bank;
}
