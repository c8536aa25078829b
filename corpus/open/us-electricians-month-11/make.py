# Triangle Current Electric - Google Sheets monthly calendar (one tab per month), downloaded as .xlsx.
import openpyxl, datetime, calendar
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

ROWS = 6  # entry rows under each date row
hdrfill = PatternFill("solid", fgColor="FF4A86E8")
datefill = PatternFill("solid", fgColor="FFCFE2F3")
thin = Side(style="thin", color="FFB7B7B7")

def month_tab(wb, year, month, entries, side=None):
    ws = wb.create_sheet(datetime.date(year, month, 1).strftime("%B %Y"))
    ws["A1"] = datetime.date(year, month, 1).strftime("%B %Y")
    ws["A1"].font = Font(name="Arial", bold=True, size=22)
    for i, d in enumerate(["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]):
        c = ws.cell(3, 1 + i, d)
        c.font = Font(name="Arial", bold=True, color="FFFFFFFF"); c.fill = hdrfill
        c.alignment = Alignment(horizontal="center")
    cal = calendar.Calendar(firstweekday=6)
    row = 4
    for week in cal.monthdatescalendar(year, month):
        for i, d in enumerate(week):
            c = ws.cell(row, 1 + i, d.day if d.month == month else None)
            c.font = Font(name="Arial", bold=True, color="FF000000" if d.month == month else "FF999999")
            c.fill = datefill
            for k, txt in enumerate(entries.get(d, []) if d.month == month else []):
                e = ws.cell(row + 1 + k, 1 + i, txt)
                e.font = Font(name="Arial", size=9)
            for k in range(ROWS + 1):
                ws.cell(row + k, 1 + i).border = Border(left=thin, right=thin)
        row += ROWS + 1
    for col in "ABCDEFG":
        ws.column_dimensions[col].width = 27
    if side:
        for k, line in enumerate(side):
            ws.cell(3 + k, 9, line).font = Font(name="Arial", bold=(k == 0))
        ws.column_dimensions["I"].width = 34
    return ws

def D(m, d):
    return datetime.date(2026, m, d)

oct_ = {}
for day in range(1, 32):
    d = D(10, day)
    if d.weekday() >= 5:
        continue
    bk = "Brian+Kyle: Cary Towne Lidl" if day <= 16 else "Brian+Kyle: Apex FS5"
    oct_[d] = [bk, "Tasha+Luis: WakeMed MOB", "Omar: service", "Dwayne: Holly Spr lots"]
oct_[D(10, 7)] = ["Brian+Kyle: Cary Towne Lidl", "Tasha+Luis: WakeMed MOB", "Dwayne: Holly Spr lots"]
oct_[D(10, 14)] = ["Brian+Kyle: Cary Towne Lidl", "Tasha+Luis: WakeMed MOB", "Omar: service", "Dwayne: Holly Spr lots",
                   "Kyle - out (doctor)"]
oct_[D(10, 16)] = ["Brian+Kyle: Cary Towne - final/punch", "Tasha+Luis: WakeMed MOB", "Omar: service", "Dwayne: Holly Spr lots"]
oct_[D(10, 17)] = ["Dwayne: Holly Spr (OT)"]
for day in range(19, 24):
    oct_[D(10, day)] = ["Brian+Kyle: Apex FS5", "Luis: WakeMed MOB", "Omar: service", "Dwayne: Holly Spr lots", "Tasha - VAC"]
oct_[D(10, 21)] = ["Brian+Kyle: Apex FS5", "Luis: WakeMed MOB", "Omar: service", "Dwayne: Holly Spr lots",
                   "Luis+Dwayne: Holly Spr rough-in insp", "Tasha - VAC"]
oct_[D(10, 28)] = ["Brian+Kyle: Apex FS5", "Tasha+Luis: WakeMed MOB", "Omar: service", "Dwayne: Holly Spr lots",
                   "Fuquay-Varina Library lighting - NEED 2"]
oct_[D(10, 30)] = ["Brian+Kyle: Apex FS5", "Tasha+Luis: WakeMed MOB", "Omar: PTO", "Dwayne: Holly Spr lots"]

sep = {}
for day in range(1, 31):
    d = D(9, day)
    if d.weekday() >= 5 or day == 7:
        continue
    sep[d] = ["Brian+Kyle: Cary Towne Lidl", "Tasha+Luis: WakeMed MOB", "Omar: service", "Dwayne: Garner duplexes"]
sep[D(9, 7)] = ["LABOR DAY - closed"]
nov = {D(11, 2): ["Brian+Kyle: Apex FS5", "Tasha+Luis: WakeMed MOB", "Omar: service", "Dwayne: Holly Spr lots"],
       D(11, 26): ["THANKSGIVING - closed"], D(11, 27): ["closed"]}

side = ["TEAM", "Brian Hughes - 919-555-0141", "Kyle Benson (appr) - 919-555-0156", "Tasha Reed - 919-555-0163",
        "Luis Pereira (appr) - 919-555-0178", "Omar Haddad (service) - 919-555-0182", "Dwayne Pittman - 919-555-0190",
        "", "Apex FS5 = Apex Fire Station 5, 1210 Laura Duncan Rd", "Cary Towne Lidl = Lidl build-out, Cary Towne Ctr",
        "WakeMed MOB = WakeMed medical office bldg, 3rd fl TI", "Holly Spr lots = Ashford Pointe lots 22-30, Holly Springs"]
wb = openpyxl.Workbook()
wb.remove(wb.active)
month_tab(wb, 2026, 9, sep)
ws = month_tab(wb, 2026, 10, oct_, side)
month_tab(wb, 2026, 11, nov)
wb.active = 1
wb.save("Crew Calendar 2026.xlsx")


# --- pin zip timestamps and document dates so every run writes the same bytes ---
def _pin(path, stamp):
    import zipfile, re
    with zipfile.ZipFile(path) as z:
        items = [(i.filename, z.read(i.filename)) for i in z.infolist()]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in items:
            if name == "docProps/core.xml":
                data = re.sub(rb"(<dcterms:(?:created|modified)[^>]*>)[^<]*", lambda m: m.group(1) + stamp.encode(), data)
            zi = zipfile.ZipInfo(name, (1980, 1, 1, 0, 0, 0))
            zi.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(zi, data)
_pin("Crew Calendar 2026.xlsx", "2026-10-02T18:00:00Z")
