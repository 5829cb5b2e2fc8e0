import assert from 'node:assert/strict';
import { test } from 'node:test';

import { control, eventually, resize, useServer } from './harness.js';

const gallery = useServer();

test('a carousel slides by itself and by its buttons, and a resize does not restart it', async (t) => {
  const page = await gallery.open(t, '?page=media');
  const carousel = control(page, 'zkCarouselViewer_zkBlock2');
  const shown = () => carousel.locator('.carousel-item.active > img').getAttribute('alt');

  await eventually(async () => assert.equal(await shown(), 'slide1'));
  // From here on the pointer holds it still.
  await carousel.getByRole('button', { name: 'Slide 0' }).click();
  await eventually(async () => assert.equal(await shown(), 'slide0'));
  await carousel.getByRole('button', { name: 'Previous' }).click();
  await eventually(async () => assert.equal(await shown(), 'slide2'));

  const element = await carousel.locator('.carousel').elementHandle();
  await resize(page, 1270, 800);
  assert.ok(await element.evaluate((node) => node.isConnected));
});

test('pictures, the video and the document load, and fill their blocks', async (t) => {
  const page = await gallery.open(t, '?page=media');
  await resize(page, 900, 700);
  await page.waitForFunction(() => [...document.images].every((image) => image.naturalWidth > 0));
  await page.locator('video').evaluate((video) => video.play());

  const pdf = await page.request.get(await page.locator('iframe').evaluate((frame) => frame.src));
  assert.equal(pdf.headers()['content-type'], 'application/pdf');
  for (const [index, tag] of ['img', '.carousel', '.carousel', 'video', 'iframe', 'img'].entries()) {
    const block = control(page, `zkBlock${index + 1}`);
    const content = block.locator(tag);
    await eventually(async () => assert.deepEqual(await content.boundingBox(), await block.boundingBox()));
  }
});

test('the QR picture decodes to its text', async (t) => {
  const page = await gallery.open(t, '?page=media');
  const text = await control(page, 'zkQrCode_zkBlock6').locator('img').evaluate(async (image) => {
    await image.decode();
    const { naturalWidth: side } = image;
    const context = new OffscreenCanvas(side, side).getContext('2d');
    context.drawImage(image, 0, 0);
    return jsQR(context.getImageData(0, 0, side, side).data, side, side).data;
  });
  assert.equal(text, 'https://example.org/?invoice=1402 پرداخت');
});
