// Runs at document creation in every main frame, right after Qt's web channel
// client. Pages call window.<bridge>.invokeMethod(method, ...args) and
// window.cefViewQuery({request}) at any time; calls made before the channel is
// up wait in order and go out once it is.
(function (bridgeName, channelObject, ChannelClass) {
    'use strict';
    if (window[bridgeName] !== undefined)
        return;

    var pending = [];
    var bridge = null;
    var nextQueryId = 1;

    function asText(value) {
        return typeof value === 'string' ? value : JSON.stringify(value);
    }
    function deliver(call) {
        if (call.query)
            bridge.query(call.request, call.id);
        else
            bridge.invokeMethod(call.method, call.args);
    }
    function send(call) {
        if (bridge)
            deliver(call);
        else
            pending.push(call);
    }

    Object.defineProperty(window, bridgeName, {
        value: Object.freeze({
            invokeMethod: function (method) {
                send({ method: asText(method), args: Array.prototype.slice.call(arguments, 1) });
            }
        }),
        writable: false,
        configurable: false
    });

    window.cefViewQuery = function (query) {
        var request = query !== null && typeof query === 'object' ? query.request : query;
        var id = nextQueryId++;
        send({ query: true, request: asText(request), id: id });
        return id;
    };

    // Qt's channel client reports "idle" once it is up and after every batch
    // of property updates; from then on the program looks for property
    // changes every 50 ms for as long as the page sits still. The bridge has
    // no property a page could follow, so the report is kept back.
    var idleMessage = JSON.stringify({
        type: typeof QWebChannelMessageTypes === 'object' ? QWebChannelMessageTypes.idle : 4
    });
    function withoutIdleReports(transport) {
        return {
            send: function (data) {
                if (data !== idleMessage)
                    transport.send(data);
            },
            get onmessage() { return transport.onmessage; },
            set onmessage(handler) { transport.onmessage = handler; }
        };
    }

    var attempts = 0;
    function connect() {
        if (typeof ChannelClass !== 'function')
            return;
        if (typeof qt === 'undefined' || !qt.webChannelTransport) {
            // The transport can lag behind document creation; keep trying a while.
            if (++attempts < 1000)
                setTimeout(connect, 10);
            return;
        }
        new ChannelClass(withoutIdleReports(qt.webChannelTransport), function (channel) {
            bridge = channel.objects[channelObject];
            var calls = pending;
            pending = [];
            calls.forEach(deliver);
        });
    }
    connect();
})(__BRIDGE_NAME__, __CHANNEL_OBJECT__, typeof QWebChannel === 'function' ? QWebChannel : undefined);
