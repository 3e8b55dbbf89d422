// The client's side of the report pages: the web channel's "drill_details"
// object. The page asks for its height, records the answer, and reports a
// submission from its buttons or from the query flag submit=true|false.
var recordedHeight = null;

function setWindowHeight(height) {
    recordedHeight = height;
    document.getElementById("height").textContent = height;
}

function submitState(state) {
    if (window.drill_details)
        window.drill_details.SubmitState(state);
}

// The page's query values named by the body's data-keys.
function showQuery() {
    var query = new URLSearchParams(location.search);
    var list = document.getElementById("facts");
    document.body.dataset.keys.split(" ").forEach(function (key) {
        var line = document.createElement("li");
        line.textContent = key.replace(/_/g, " ") + ": " + (query.get(key) || "-");
        list.appendChild(line);
    });
}

document.addEventListener("DOMContentLoaded", function () {
    showQuery();
    document.getElementById("submit").addEventListener("click", function () { submitState(true); });
    document.getElementById("keep").addEventListener("click", function () { submitState(false); });
    new QWebChannel(qt.webChannelTransport, function (channel) {
        window.drill_details = channel.objects.drill_details;
        window.drill_details.getWindowHeight();
        var flag = new URLSearchParams(location.search).get("submit");
        if (flag === "true")
            submitState(true);
        else if (flag === "false")
            submitState(false);
    });
});
