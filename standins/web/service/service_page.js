// What the service's pages share: the client's channel object, what the
// client handed the page (for the tests to read), and the same page on the
// host's other origin (127.0.0.1 <-> localhost), which the client must not
// serve as its own.
window.channelReady = false;

function connectChannel(name, ready) {
    if (typeof qt === "undefined" || !qt.webChannelTransport)
        return; // opened outside the client
    new QWebChannel(qt.webChannelTransport, function (channel) {
        window.client = channel.objects[name];
        window.channelReady = !!window.client;
        if (ready && window.client)
            ready(window.client);
    });
}

function otherOriginAddress() {
    var url = new URL(location.href);
    url.hostname = url.hostname === "localhost" ? "127.0.0.1" : "localhost";
    return url.href;
}

function goToOtherOrigin() {
    location.href = otherOriginAddress();
}

function queryValue(key) {
    return new URLSearchParams(location.search).get(key) || "";
}

// Runs action with the client's object when the button is clicked inside the client.
function onClientClick(id, action) {
    document.getElementById(id).addEventListener("click", function () {
        if (window.client)
            action(window.client);
    });
}

function setText(id, text) {
    document.getElementById(id).textContent = text;
}

document.addEventListener("DOMContentLoaded", function () {
    var mirror = document.getElementById("mirror");
    if (mirror)
        mirror.addEventListener("click", function (event) {
            event.preventDefault();
            goToOtherOrigin();
        });
});
