// The camera behind the switch "swtCamera". It shows in the element with the id "zk_webcam", or else in a
// corner of the page.
(() => {
  const WATCH_INTERVAL_MS = 250;
  let view = null;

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
      // The view leaves the page by zk_cameraOff, or with the form that it stands on.
      while (video.isConnected) await new Promise((resolve) => setTimeout(resolve, WATCH_INTERVAL_MS));
      video.srcObject.getTracks().forEach((track) => track.stop());
    } catch (error) {
      caption.textContent = error.message;
    }
  };
})();
