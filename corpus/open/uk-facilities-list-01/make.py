# FM provider, Sunderland: planned work orders exported from the CAFM system to CSV (UTF-8 with BOM, all quoted)
import csv, datetime

OUT = "WorkOrders_Export_20270226_1612.csv"
DP, WB, CL, SL, HD, HH = ("Doxford Park - Building 3", "Washington Business Centre", "City Library", "Seaburn Leisure Centre",
                          "Hylton Riverside Depot", "Houghton Hub")
DAYS = [datetime.date(2027, 3, 1) + datetime.timedelta(days=i) for i in range(5)]
AM = ("08:00", "12:00")
PM = ("12:30", "16:00")
TASKS_AM = ["PPM - AHU filter change", "PPM - Emergency lighting monthly test", "PPM - Water temps (L8)", "PPM - Fire door inspection", "PPM - Boiler plant check"]
TASKS_PM = ["PPM - Gutter & roof outlet check", "PPM - Legionella flushing", "PPM - Small power PAT", "Reactive - general", "PPM - Lighting survey"]
TECHS = [
    ("Gary Robson", DP), ("Lisa Henderson", DP), ("Paul Wake", WB), ("Craig Nixon", WB), ("Dean Thompson", CL), ("Ryan Elliott", CL),
    ("Stephen Hall", SL), ("Julie Armstrong", SL), ("Mark Dodd", HD), ("Kevin Charlton", HD), ("Amy Brown", CL), ("Sean Lowes", SL),
]
# overrides: (name, day index) -> list of (site, start, end, task, status) or "AL"/"SICK"/"TRAINING"
OVR = {
    ("Craig Nixon", 2): [(WB, "09:00", "15:00", "PPM - Chiller service (with contractor)", "Scheduled"), (CL, "10:00", "12:00", "Reactive - lift lobby lights", "Scheduled")],
    ("Julie Armstrong", 3): ["AL", (SL, "08:00", "12:00", "PPM - Pool plant dosing check", "Scheduled")],
    ("Sean Lowes", 4): [],
    ("Amy Brown", 0): [(CL, "08:00", "12:00", "PPM - Emergency lighting monthly test", "Scheduled"), (SL, "12:30", "16:00", "Reactive - changing room door closer", "Scheduled"),
                       (CL, "13:00", "15:00", "Reactive - toilet leak L2", "Cancelled")],
    ("Kevin Charlton", 3): [(HD, "08:00", "12:00", "PPM - Boiler plant check", "Scheduled"), (SL, "12:30", "16:00", "Reactive - sauna heater", "On Hold")],
    ("Ryan Elliott", 1): ["SICK"],
    ("Lisa Henderson", 4): ["TRAINING"],
    ("Mark Dodd", 0): [(HD, "08:00", "10:00", "PPM - Gate barrier service", "Scheduled"), (HH, "10:30", "12:00", "Survey - roof access", "Scheduled"), (HD, "12:30", "16:00", "Reactive - general", "Scheduled")],
}
CONTRACTORS = [
    ("Wearside Lifts Ltd", 0, WB, "08:00", "16:00", "PPM - Lift 6-monthly service"),
    ("North East Fire Systems", 2, DP, "08:00", "16:00", "PPM - Fire alarm quarterly"),
    ("North East Fire Systems", 3, CL, "08:00", "12:00", "PPM - Fire alarm quarterly"),
    ("AquaCheck Ltd", 2, WB, "09:00", "15:00", "PPM - Chiller service"),
]
ABS = {"AL": ("Annual Leave", "Approved"), "SICK": ("Sickness", "Recorded"), "TRAINING": ("Training - F-Gas Cat 1 refresher", "Approved")}
rows = []
wo = 880100
for di, d in enumerate(DAYS):
    ds = d.strftime("%d/%m/%Y")
    for name, base in TECHS:
        entries = OVR.get((name, di))
        if entries is None:
            entries = [(base, AM[0], AM[1], TASKS_AM[di], "Scheduled"), (base, PM[0], PM[1], TASKS_PM[(di + len(name)) % 5], "Scheduled")]
        for e in entries:
            if isinstance(e, str):
                task, status = ABS[e]
                rows.append(["", "", "", "", task, ds + " 00:00", ds + " 23:59", name, "Internal", status, "", "Non-productive time"])
                continue
            site, st, en, task, status = e
            wo += 1
            rows.append(["WO-%d" % wo, site, "", "", task, ds + " " + st, ds + " " + en, name, "Internal", status, "P3" if task.startswith("PPM") else "P2", ""])
    for cname, cdi, site, st, en, task in CONTRACTORS:
        if cdi == di:
            wo += 1
            rows.append(["WO-%d" % wo, site, "", "", task, ds + " " + st, ds + " " + en, cname, "Contractor", "Scheduled", "P3", "Permit required"])
    if di == 1:
        wo += 1
        rows.append(["WO-%d" % wo, HH, "", "", "Reactive - roller shutter stuck open", ds + " 09:00", ds + " 12:00", "", "", "Unassigned", "P1", "Site cannot secure - CALL SITE"])
with open(OUT, "w", encoding="utf-8-sig", newline="") as f:
    w = csv.writer(f, quoting=csv.QUOTE_ALL, lineterminator="\r\n")
    w.writerow(["WO Number", "Site", "Building", "Asset", "Task Description", "Scheduled Start", "Scheduled End", "Resource",
                "Resource Type", "Status", "Priority", "Comments"])
    for r in rows:
        w.writerow(r)
