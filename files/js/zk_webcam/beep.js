// The camera behind the switch "swtCamera". It shows in the element with the id "zk_webcam", or else in a
// corner of the page, and beeps at each new QR code, whose text it shows under the picture.
(() => {
  const SCAN_INTERVAL_MS = 250;
  let view = null;

  function beep() {
    const audio = new AudioContext();
    const tone = new OscillatorNode(audio, { frequency: 1800 });
    tone.connect(new GainNode(audio, { gain: 0.1 })).connect(audio.destination);
    tone.onended = () => audio.close();
    tone.start();
    tone.stop(audio.currentTime + 0.1);
  }

  function readCode(video, canvas) {
    const { videoWidth: width, videoHeight: height } = video;
    if (!width || !window.jsQR) return '';
    const context = Object.assign(canvas, { width, height }).getContext('2d', { willReadFrequently: true });
    context.drawImage(video, 0, 0);
    return jsQR(context.getImageData(0, 0, width, height).data, width, height)?.data;
  }

  // Until the view leaves the page: by zk_cameraOff, or with the form that it stands on.
  async function scan(video, caption) {
    const canvas = document.createElement('canvas');
    while (video.isConnected) {
      const code = readCode(video, canvas);
      if (code && code !== caption.textContent) {
        caption.textContent = code;
        beep();
      }
      await new Promise((resolve) => setTimeout(resolve, SCAN_INTERVAL_MS));
    }
  }

  window.zk_cameraOff = () => view?.remove();

  window.zk_cameraOn = async () => {
    if (view?.isConnected) return;
    view = Object.assign(document.createElement('figure'), {
      className: 'zk-webcam',
      innerHTML: '<video autoplay muted playsinline></video><figcaption dir="auto"></figcaption>',
    });
    const [video, caption] = view.children;
    (document.getElementById('zk_webcam') ?? document.body).append(view);
    try {
      if (!navigator.mediaDevices) throw new Error('The camera needs a secure (https) page.');
      video.srcObject = await navigator.mediaDevices.getUserMedia({ video: { facingMode: 'environment' } });
      await scan(video, caption);
    } catch (error) {
      caption.textContent = error.message;
    } finally {
      video.srcObject?.getTracks().forEach((track) => track.stop());
    }
  };
})();
