// What the server wrote into the page.
export const config = JSON.parse(document.getElementById('korvel-config').textContent);
export const sessionId = document.querySelector('meta[name="korvel-session"]').content;
