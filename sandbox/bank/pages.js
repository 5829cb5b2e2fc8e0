// What the payer sees of the stand-in bank. It looks like no real bank, and asks for no card.

const escapeHtml = (text) => String(text).replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);

const page = (content) => `<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Stand-in bank</title>
<link rel="icon" href="data:,">
<style>
  body { margin: 0; padding: 12vh 16px 0; background: #f1f3f5; color: #212529; font: 16px/1.6 sans-serif; }
  main { max-width: 340px; margin: auto; padding: 24px; border-radius: 12px; background: #fff; }
  h1 { margin: 0; font-size: 22px; }
  p { margin: 4px 0 0; color: #5c636a; }
  dl { display: grid; grid-template-columns: auto 1fr; gap: 8px; margin: 24px 0; }
  dd { margin: 0; font-weight: bold; text-align: right; }
  form { display: flex; gap: 12px; }
  button { flex: 1; padding: 12px; border: 0; border-radius: 8px; background: #dee2e6; font: inherit; }
  button:hover { cursor: pointer; filter: brightness(.93); }
  #pay { background: #1a7f45; color: #fff; }
</style>
<main><h1>Stand-in bank</h1>${content}</main>
</html>`;

const hidden = (name, value) => `<input type="hidden" name="${name}" value="${escapeHtml(value)}">`;

export const startPage = (sale) => page(`
  <p>This page takes the place of the bank's. No money moves.</p>
  <dl>
    <dt>Order</dt><dd id="order">${escapeHtml(sale.orderId)}</dd>
    <dt>Amount</dt><dd id="amount">${BigInt(sale.amount).toLocaleString('en')} rials</dd>
  </dl>
  <form method="post" action="decide">
    ${hidden('RefId', sale.refId)}
    <button id="pay" name="choice" value="pay">Pay</button>
    <button id="cancel" name="choice" value="cancel">Cancel</button>
  </form>`);

export const wayBackPage = (callBackUrl, fields) => page(`
  <p>Returning to the merchant…</p>
  <form method="post" action="${escapeHtml(callBackUrl)}">
    ${Object.entries(fields).map(([name, value]) => hidden(name, value)).join('')}
  </form>
  <script>document.forms[0].submit();</script>`);

export const refusalPage = (reason) => page(`<p>${escapeHtml(reason)}</p>`);
