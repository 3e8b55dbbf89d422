// The client's map page. The client calls the global functions below by
// script; the page answers through the web channel object "content". Without
// a tile source (the client inserts one as window.tolvarenMapTiles) it draws
// on a plain background with a grid and makes no network request.
(function () {
    'use strict';

    var MAP_TYPES = ['plain', 'street', 'satellite'];
    var TIP_RADIUS_METRES = 300;
    var FIT_MAX_ZOOM = 17;

    var content = null;
    var map = null;
    var places = [];
    var ui = {};
    var state = {
        mapType: 'plain',
        auto: true,
        compass: false,
        zoom: true,
        followed: null,      // sendId shown alone, or null
        people: L.layerGroup(),
        track: L.layerGroup(),
        tracks: {},          // sendId -> positions since the page loaded
        location: L.layerGroup(),
        alert: L.layerGroup(),
        lastPerson: null,    // the person of the last showOne
        clickForTip: false,
        locationShown: false
    };

    function report(name) {
        var args = Array.prototype.slice.call(arguments, 1);
        if (content && typeof content[name] === 'function')
            content[name].apply(content, args);
    }

    function logError(text) {
        report('mapLogShow', String(text));
    }

    window.addEventListener('error', function (event) {
        logError(event.message + ' (' + event.lineno + ':' + event.colno + ')');
    });

    // Every function the client calls reports its own failure instead of
    // throwing into a script that nobody reads.
    function entry(name, body) {
        window[name] = function () {
            try {
                return body.apply(null, arguments);
            } catch (error) {
                logError(name + ': ' + error);
            }
        };
    }

    // The client writes "'" as "&acute" so that the text fits between quotes.
    function parseArgument(text) {
        if (text === undefined || text === null || text === '')
            return null;
        return JSON.parse(String(text).replace(/&acute/g, "'"));
    }

    function flag(value) {
        return Number(value) !== 0 && value !== false;
    }

    function element(tag, className, text) {
        var node = document.createElement(tag);
        if (className)
            node.className = className;
        if (text !== undefined)
            node.textContent = text;
        return node;
    }

    function latLngOf(item) {
        var lat = Number(item.lat);
        var lng = Number(item.lng);
        if (!isFinite(lat) || !isFinite(lng))
            return null;
        return L.latLng(lat, lng);
    }

    // A marker picture with a label beside it: a name (markup, as the client
    // escaped it) or a plain title, then plain lines.
    function markerIcon(imagePath, nameMarkup, lines, title) {
        var root = element('div', 'marker');
        if (imagePath) {
            var picture = element('img');
            picture.src = imagePath;
            picture.alt = '';
            root.appendChild(picture);
        } else {
            root.appendChild(element('div', 'dot'));
        }
        var label = element('div', 'label');
        if (nameMarkup) {
            // Names arrive escaped from the client and are the one markup text.
            var name = element('span', 'name');
            name.innerHTML = nameMarkup;
            label.appendChild(name);
        } else if (title) {
            label.appendChild(element('span', 'name', title));
        }
        lines.forEach(function (line) {
            if (line)
                label.appendChild(element('span', 'line', line));
        });
        root.appendChild(label);
        return L.divIcon({ html: root, className: '', iconSize: [28, 36], iconAnchor: [14, 36], popupAnchor: [0, -34] });
    }

    function fitTo(latLngs) {
        if (!latLngs.length)
            return;
        if (latLngs.length === 1)
            map.setView(latLngs[0], Math.max(map.getZoom(), 16));
        else
            map.fitBounds(L.latLngBounds(latLngs), { padding: [60, 60], maxZoom: FIT_MAX_ZOOM });
    }

    function showInView(latLng) {
        if (!map.getBounds().contains(latLng) || map.getZoom() < 12)
            map.setView(latLng, Math.max(map.getZoom(), 16));
    }

    // ---- people -------------------------------------------------------

    function rememberPosition(person, latLng) {
        var id = String(person.sendId);
        var track = state.tracks[id] || (state.tracks[id] = []);
        var last = track[track.length - 1];
        if (!last || !last.equals(latLng))
            track.push(latLng);
    }

    function personMarker(person, latLng) {
        var marker = L.marker(latLng, {
            icon: markerIcon(person.imagePath, person.sendName, [person.panicTime]),
            keyboard: false
        });
        marker.on('click', function () {
            report('goToShowOnePerson', String(person.sendId));
        });
        return marker;
    }

    function leaveOnePerson() {
        state.followed = null;
        state.lastPerson = null;
        state.track.clearLayers();
        ui.showAll.style.display = 'none';
    }

    entry('showAll', function (text) {
        var data = parseArgument(text);
        leaveOnePerson();
        state.people.clearLayers();
        var list = data && Array.isArray(data.userinfo) ? data.userinfo : [];
        var shown = [];
        var initShow = 0;
        list.forEach(function (person) {
            var latLng = latLngOf(person);
            if (!latLng)
                return;
            rememberPosition(person, latLng);
            state.people.addLayer(personMarker(person, latLng));
            shown.push(latLng);
            initShow = Number(person.initShow);
        });
        if (initShow === 1 || state.auto)
            fitTo(shown);
    });

    entry('showOne', function (text) {
        var person = parseArgument(text);
        if (!person)
            return;
        var latLng = latLngOf(person);
        if (!latLng)
            return;
        state.followed = String(person.sendId);
        state.lastPerson = person;
        rememberPosition(person, latLng);
        state.people.clearLayers();
        state.people.addLayer(personMarker(person, latLng));
        state.track.clearLayers();
        var track = state.tracks[state.followed];
        if (track.length > 1)
            state.track.addLayer(L.polyline(track, { color: '#d72222', weight: 3, opacity: 0.8 }));
        ui.showAll.style.display = '';
        if (Number(person.showOnePanicStatus) === 2)
            map.setView(latLng, Math.max(map.getZoom(), 16));
        else if (state.auto)
            map.panTo(latLng);
    });

    entry('showBox', function () {
        var person = state.lastPerson;
        if (!person)
            return;
        var box = element('div', 'detail-box');
        var name = element('span', 'line name');
        name.innerHTML = person.sendName;
        box.appendChild(name);
        box.appendChild(element('span', 'line', person.panicTime));
        box.appendChild(element('span', 'line', person.lat + ', ' + person.lng));
        var latLng = latLngOf(person);
        if (latLng)
            L.popup({ offset: [0, -30] }).setLatLng(latLng).setContent(box).openOn(map);
    });

    entry('startAuto', function () {
        setAuto(true);
        report('AutoStatus', true);
        var latLng = state.lastPerson ? latLngOf(state.lastPerson) : null;
        if (latLng)
            map.panTo(latLng);
    });

    // ---- places -------------------------------------------------------

    function tipCandidates(latLng) {
        var near = [];
        places.forEach(function (place) {
            var at = latLngOf(place);
            if (!at)
                return;
            var distance = latLng.distanceTo(at);
            if (distance <= TIP_RADIUS_METRES)
                near.push({ distance: distance, place: place, at: at });
        });
        near.sort(function (a, b) { return a.distance - b.distance; });
        var candidates = near.map(function (item) {
            return { lat: item.at.lat, lng: item.at.lng, address: item.place.name + ', ' + item.place.address };
        });
        candidates.push({ lat: latLng.lat, lng: latLng.lng, address: latLng.lat.toFixed(6) + ', ' + latLng.lng.toFixed(6) });
        return candidates;
    }

    function markLocation(latLng, imagePath, address) {
        state.location.clearLayers();
        state.location.addLayer(L.marker(latLng, { icon: markerIcon(imagePath, '', [address]), keyboard: false }));
    }

    entry('setClickEventForTip', function () {
        if (state.clickForTip)
            return;
        state.clickForTip = true;
        map.getContainer().style.cursor = 'crosshair';
        map.on('click', function (event) {
            markLocation(event.latlng, 'select_location.png', '');
            report('getLocationInfo', JSON.stringify(tipCandidates(event.latlng)));
        });
    });

    entry('showLocation', function (text) {
        var location = parseArgument(text);
        if (!location)
            return;
        var latLng = latLngOf(location);
        if (!latLng)
            return;
        state.alert.clearLayers();
        markLocation(latLng, location.imagePath, location.locationAddress);
        if (!state.locationShown)
            map.setView(latLng, Math.max(map.getZoom(), 16));
        else
            showInView(latLng);
        state.locationShown = true;
    });

    entry('showAlertLocation', function (text) {
        var data = parseArgument(text);
        state.alert.clearLayers();
        state.location.clearLayers();
        var buildings = data && Array.isArray(data.BuildingInfo) ? data.BuildingInfo : [];
        var bounds = [];
        buildings.forEach(function (building) {
            var latLng = latLngOf(building);
            if (!latLng)
                return;
            var radius = Math.max(0, Number(building.radius) || 0);
            var circle = L.circle(latLng, { radius: radius, color: '#d72222', weight: 2, fillOpacity: 0.12 });
            state.alert.addLayer(circle);
            state.alert.addLayer(L.marker(latLng, {
                icon: markerIcon(building.imagePath, '', [building.BuildingAddress, building.DetailAddress], building.BuildingName),
                keyboard: false
            }));
            bounds.push(latLng);
            if (radius > 0) {
                var circleBounds = latLng.toBounds(radius * 2);
                bounds.push(circleBounds.getSouthWest(), circleBounds.getNorthEast());
            }
        });
        fitTo(bounds);
    });

    // ---- settings -----------------------------------------------------

    function setMapTypeState(type) {
        if (MAP_TYPES.indexOf(type) < 0)
            return false;
        state.mapType = type;
        map.getContainer().classList.remove('type-plain', 'type-street', 'type-satellite');
        map.getContainer().classList.add('type-' + type);
        Object.keys(ui.types).forEach(function (name) {
            ui.types[name].classList.toggle('on', name === type);
        });
        return true;
    }

    function setAuto(on) {
        state.auto = on;
        ui.auto.classList.toggle('on', on);
    }

    function setCompass(on) {
        state.compass = on;
        ui.compass.classList.toggle('on', on);
        ui.compassRose.style.display = on ? '' : 'none';
    }

    function setZoomButtons(on) {
        state.zoom = on;
        ui.zoom.classList.toggle('on', on);
        if (on)
            ui.zoomControl.addTo(map);
        else
            ui.zoomControl.remove();
    }

    entry('setMapType', function (type) { setMapTypeState(String(type)); });
    entry('SetAutoStatus', function (value) { setAuto(flag(value)); });
    entry('SetCompassStatus', function (value) { setCompass(flag(value)); });
    entry('SetZoomStatus', function (value) { setZoomButtons(flag(value)); });
    entry('SetMapRatio', function (zoom) {
        var level = Number(zoom);
        if (isFinite(level))
            map.setZoom(level);
    });
    entry('SetMapCenterPoint', function (lat, lng) {
        var latLng = latLngOf({ lat: lat, lng: lng });
        if (latLng)
            map.panTo(latLng, { animate: false });
    });

    // The group maps' own controls; the other views show only the map.
    function showGroupControls() {
        ui.settings.style.display = '';
    }

    entry('showMaxDialog', function () {
        showGroupControls();
        ui.sizeButton.className = 'size-button shrink';
        ui.sizeButton.title = 'Shrink';
        ui.sizeButton.onclick = function () { report('showMinMap'); };
        ui.sizeButton.style.display = '';
    });

    entry('showMinDialog', function () {
        showGroupControls();
        ui.sizeButton.className = 'size-button enlarge';
        ui.sizeButton.title = 'Enlarge';
        ui.sizeButton.onclick = function () { report('showMaxMap'); };
        ui.sizeButton.style.display = '';
    });

    // ---- building the page ----------------------------------------------

    function control(position, node) {
        var Control = L.Control.extend({
            onAdd: function () {
                L.DomEvent.disableClickPropagation(node);
                L.DomEvent.disableScrollPropagation(node);
                return node;
            }
        });
        new Control({ position: position }).addTo(map);
        return node;
    }

    function button(text, onClick) {
        var node = element('button', '', text);
        node.type = 'button';
        node.addEventListener('click', onClick);
        return node;
    }

    // A light grid in place of map tiles.
    var GridLayer = L.GridLayer.extend({
        createTile: function () {
            var size = this.getTileSize();
            var tile = document.createElement('canvas');
            tile.width = size.x;
            tile.height = size.y;
            var context = tile.getContext('2d');
            context.strokeStyle = 'rgba(120, 130, 140, 0.22)';
            context.lineWidth = 1;
            context.beginPath();
            context.moveTo(0.5, 0);
            context.lineTo(0.5, size.y);
            context.moveTo(0, 0.5);
            context.lineTo(size.x, 0.5);
            context.stroke();
            return tile;
        }
    });

    function buildControls() {
        var panel = element('div', 'panel');
        ui.types = {};
        MAP_TYPES.forEach(function (type) {
            var node = button(type.charAt(0).toUpperCase() + type.slice(1), function () {
                if (type !== state.mapType && setMapTypeState(type))
                    report('getMapType', type);
            });
            ui.types[type] = node;
            panel.appendChild(node);
        });
        panel.appendChild(element('span', 'separator'));
        ui.compass = panel.appendChild(button('Compass', function () {
            setCompass(!state.compass);
            report('CompassStatus', state.compass);
        }));
        ui.zoom = panel.appendChild(button('Zoom', function () {
            setZoomButtons(!state.zoom);
            report('ZoomStatus', state.zoom);
        }));
        ui.auto = panel.appendChild(button('Auto', function () {
            setAuto(!state.auto);
            report('AutoStatus', state.auto);
        }));
        ui.settings = control('topleft', panel);
        ui.settings.style.display = 'none';

        var showAllPanel = element('div', 'panel');
        showAllPanel.appendChild(button('Show all', function () { report('goToShowAll'); }));
        ui.showAll = control('topleft', showAllPanel);
        ui.showAll.style.display = 'none';

        ui.sizeButton = control('topright', element('button', 'size-button'));
        ui.sizeButton.type = 'button';
        ui.sizeButton.style.display = 'none';
        ui.compassRose = control('topright', element('div', 'compass'));
        ui.zoomControl = L.control.zoom({ position: 'bottomright' });
        L.control.scale({ position: 'bottomleft' }).addTo(map);

        setMapTypeState('plain');
        setAuto(true);
        setCompass(false);
        setZoomButtons(true);
    }

    function tileSource() {
        var address = window.tolvarenMapTiles;
        return typeof address === 'string' && address.indexOf('https://') === 0 ? address : '';
    }

    function buildMap() {
        map = L.map('map', { zoomControl: false, attributionControl: false, minZoom: 2, maxZoom: 19, worldCopyJump: true });
        var tiles = tileSource();
        if (tiles)
            L.tileLayer(tiles, { maxZoom: 19 }).addTo(map);
        else
            new GridLayer({ className: 'map-grid' }).addTo(map);
        map.setView([20, 0], 2);
        state.alert.addTo(map);
        state.track.addTo(map);
        state.people.addTo(map);
        state.location.addTo(map);
        buildControls();
        map.on('zoomend', function () { report('MapRatio', Math.round(map.getZoom())); });
        map.on('moveend', function () {
            var centre = map.getCenter();
            report('MapCenterPoint', centre.lat.toFixed(6) + ',' + centre.lng.toFixed(6));
        });
        // Moving the map by hand ends the automatic view.
        map.on('dragstart', function () {
            if (state.auto) {
                setAuto(false);
                report('AutoStatus', false);
            }
        });
    }

    // The buildings a click can name, beside the page; without them a click
    // names only its own point.
    function loadPlaces(done) {
        var request = new XMLHttpRequest();
        request.open('GET', 'places.json');
        request.onload = function () {
            try {
                var list = JSON.parse(request.responseText);
                places = Array.isArray(list) ? list : [];
            } catch (error) {
                logError('places.json: ' + error);
            }
            done();
        };
        request.onerror = function () { done(); };
        request.send();
    }

    // The buildings, faintly, so that there is something to find on a map
    // without tiles; they take no clicks.
    function drawPlaces() {
        var layer = L.layerGroup().addTo(map);
        places.forEach(function (place) {
            var at = latLngOf(place);
            if (!at)
                return;
            layer.addLayer(L.circleMarker(at, { radius: 5, color: '#8b98ab', weight: 1, fillOpacity: 0.5, interactive: false }));
            layer.addLayer(L.marker(at, {
                icon: L.divIcon({ html: element('div', 'place', place.name), className: '', iconSize: [0, 0], iconAnchor: [-8, 7] }),
                interactive: false, keyboard: false
            }));
        });
        layer.eachLayer(function (item) { if (item.setZIndexOffset) item.setZIndexOffset(-1000); });
    }

    function start() {
        buildMap();
        loadPlaces(function () {
            drawPlaces();
            var known = places.map(latLngOf).filter(function (latLng) { return latLng; });
            if (known.length)
                map.fitBounds(L.latLngBounds(known), { padding: [40, 40], maxZoom: 16, animate: false });
            if (typeof QWebChannel === 'undefined' || typeof qt === 'undefined')
                return;
            new QWebChannel(qt.webChannelTransport, function (channel) {
                content = channel.objects.content || null;
                report('mapLoadSuccess');
            });
        });
    }

    if (document.readyState === 'loading')
        document.addEventListener('DOMContentLoaded', start);
    else
        start();
}());
