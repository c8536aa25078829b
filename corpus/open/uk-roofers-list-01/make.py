# Roofing contractor, Glasgow: fortnight allocation list kept in a shared online sheet, downloaded as CSV
import csv, datetime

OUT = "Allocation list - 21 Sep to 2 Oct.csv"
SH, BE, PA, EK, YD = ("Shawlands - 45 Kilmarnock Rd", "Bearsden - 12 Roman Rd", "Paisley - Abbey Mill", "East Kilbride - St Bride's PS", "Yard (Hillington)")
DAYS = [datetime.date(2026, 9, 21) + datetime.timedelta(days=i) for i in range(12)]
DAYS = [d for d in DAYS if d.weekday() < 5]
# one entry per working day; lists give several rows; None = no row
PLAN = {
    "Stevie McLeod": [SH, SH, SH, SH, SH, "X", SH, SH, SH, SH],
    "Gordon Baird": [SH, [SH, SH], SH, SH, SH, "X", SH, SH, SH, SH],
    "Kenny Doyle": [SH, SH, [SH, BE], SH, SH, "X", BE, BE, BE, BE],
    "Jamie Reid": [BE, BE, BE, BE, BE, "X", PA, PA, PA, "A/L"],
    "Connor Boyle": [BE, BE, BE, BE, BE, "X", PA, PA, PA, PA],
    "Scott Fraser": [PA, PA, PA, PA, PA, "X", PA, PA, PA, PA],
    "Euan Murray": [PA, PA, "Sick", "Sick", PA, "X", EK, EK, EK, EK],
    "Liam Paterson (app)": ["College", SH, SH, SH, SH, "X", SH, "College", SH, SH],
    "Paddy Rooney (lead)": [BE, BE, BE, [SH + " (am)", BE + " (pm)"], BE, "X", SH, SH, SH, SH],
    "Craig Bell": [EK, EK, EK, EK, EK, "X", EK, EK, EK, EK],
    "Ross Kerr": [EK, EK, EK, EK, YD, "X", YD, YD, None, YD],
    "Clyde Scaffolding (sub)": [None, EK, None, None, None, None, BE, None, None, None],
}
EXTRA = [
    (datetime.date(2026, 9, 28), "ALL", "SEPT WEEKEND - OFFICE & YARD CLOSED", "", ""),
    (datetime.date(2026, 9, 30), "Jamie Reid", "A/L", "", "booked in June"),
    (datetime.date(2026, 10, 2), "TBC", "Giffnock - 8 Florence Dr - gutter repair", "Giffnock", "need 1"),
]
AREA = {SH: "Southside", BE: "Bearsden", PA: "Paisley", EK: "East Kilbride", YD: "Hillington"}
rows = []
for name, vals in PLAN.items():
    for d, v in zip(DAYS, vals):
        if v is None or v == "X":
            continue
        for job in (v if isinstance(v, list) else [v]):
            base = job.split(" (")[0] if job.endswith("m)") else job
            area = AREA.get(base, "")
            note = ""
            if job in ("Sick", "A/L", "College"):
                area = ""
            rows.append((d, name, job, area, note))
for d, name, job, area, note in EXTRA:
    rows.append((d, name, job, area, note))
order = list(PLAN) + ["ALL", "TBC"]
rows.sort(key=lambda r: (r[0], order.index(r[1])))
with open(OUT, "w", encoding="utf-8", newline="") as f:
    w = csv.writer(f, lineterminator="\r\n")
    w.writerow(["Date", "Day", "Roofer", "Job", "Area", "Notes"])
    for d, name, job, area, note in rows:
        w.writerow([d.strftime("%d/%m/%Y"), d.strftime("%a"), name, job, area, note])
