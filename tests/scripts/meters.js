// Meters from JScript, whose arrays are objects: labels and outlines still take their array forms.
var z = new ActiveXObject("Zintaro.API");
var meter = z.AngularMeter(200, 200);
meter.setScale(0, 100, ["low", "-", "mid", "-", "high"]);
check("labels", meter.getLabel(1), "mid");
check("ticks", new VBArray(meter.getTicks()).toArray().join(), "0,50,100");
meter.setScale(0, 10, [0, 5, 10], "{value}%");
check("labels with a format", meter.getLabel(2), "10%");
var pointer = meter.addPointer2(120, 0xFF0000);
pointer.setShape([0, 0, 0.1, 0.5, 0, 1]);
check("a value beyond the scale rests at its end", meter.getCoor(120), meter.getCoor(10));
var straight = z.LinearMeter(250, 75);
straight.setMeter(15, 25, 220, 20, z.Bottom, true);
straight.setScale(0, 100, 10);
check("reversed", straight.getCoor(0), 235);
check("zone label", straight.addZone(0, 50, 0x00FF00, "safe").getWidth() > 0, true);
done();
