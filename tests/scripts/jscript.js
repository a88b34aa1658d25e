var z = new ActiveXObject("Zintaro.API");
check("constant", z.Transparent, -0x1000000);
check("call", z.StarShape(5), 0x500D);
check("date", z.getChartYMD(z.chartTime(2000, 2, 29)), 20000229);
check("array result", new VBArray(z.goldGradient).getItem(2), 96);
done();
