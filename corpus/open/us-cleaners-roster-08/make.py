# Lakeshore Commercial Cleaning - two-week night roster with site codes, Excel.
import openpyxl, datetime
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

start = datetime.date(2025, 12, 29)
days = [start + datetime.timedelta(i) for i in range(14)]
HOL = datetime.date(2026, 1, 1)
teams = [
    ("HT", ["LOPEZ, Maria (sup)", "NOWAK, Kasia", "GARCIA, Jose", "WASHINGTON, Denise", "KOWALCZYK, Piotr",
            "MORALES, Ana", "TRAN, Linh", "OKAFOR, Grace", "DUDEK, Marek"]),
    ("DP", ["PATEL, Ravi (sup)", "HERNANDEZ, Rosa", "BROWN, Tamika", "ZIELINSKI, Adam", "REYES, Carmen",
            "JOHNSON, Curtis", "NGUYEN, Mai", "SANTOS, Luz"]),
    ("UC", ["WILLIAMS, Sheila (sup)", "CRUZ, Miguel", "LEWANDOWSKA, Ewa", "DAVIS, Marcus", "ROMERO, Elena",
            "KIM, Sun", "FLORES, Juan"]),
    ("OL", ["JACKSON, Terrence (sup)", "MAZUR, Tomasz", "RIVERA, Luis", "CARTER, Keisha", "PHAM, Duc", "VARGAS, Irma"]),
    ("EV", ["MURPHY, Colleen (sup)", "ALVAREZ, Rosa", "GREEN, Darius", "SOKOLOWSKI, Jan", "TORRES, Beatriz"]),
]
def d(m, dd):
    return datetime.date(2026 if m == 1 else 2025, m, dd)
exc = {
    "NOWAK, Kasia": {d(12, 29): "V", d(12, 30): "V", d(12, 31): "V", d(1, 2): "V"},
    "GARCIA, Jose": {d(12, 31): ""},
    "MORALES, Ana": {d(1, 6): "S"},
    "TRAN, Linh": {d(1, 7): "TR"},
    "LOPEZ, Maria (sup)": {d(1, 3): "HT"},
    "DUDEK, Marek": {d(1, 3): "HT"},
    "HERNANDEZ, Rosa": {d(1, 5): "NC", d(1, 6): "NC", d(1, 7): "NC", d(1, 8): "NC", d(1, 9): "O", d(1, 10): "NC"},
    "BROWN, Tamika": {x: "V" for x in [d(1, 5), d(1, 6), d(1, 7), d(1, 8), d(1, 9)]},
    "ZIELINSKI, Adam": {d(1, 8): "DP/OL"},
    "CRUZ, Miguel": {d(1, 7): "UC 5-9 / HT 10-2"},
    "DAVIS, Marcus": {d(12, 29): "O", d(12, 30): "O", d(12, 31): "O"},
    "KIM, Sun": {d(1, 2): "S"},
    "MAZUR, Tomasz": {HOL: "OL"},
    "RIVERA, Luis": {HOL: "OL"},
    "PHAM, Duc": {d(1, 9): ""},
    "WASHINGTON, Denise": {d(1, 7): ""},
    "FLORES, Juan": {d(1, 8): ""},
    "REYES, Carmen": {d(12, 30): "DP/HT"},
    "CARTER, Keisha": {d(1, 5): "V"},
    "SOKOLOWSKI, Jan": {d(12, 29): "V", d(12, 30): "V", d(12, 31): "V", d(1, 2): "V"},
}
HRS = {"HT": 8, "DP": 8, "UC": 8, "OL": 8, "EV": 8, "NC": 4, "TR": 4, "DP/OL": 8, "DP/HT": 8, "UC 5-9 / HT 10-2": 8, "H": 8}
yellow = PatternFill("solid", fgColor="FFFFFF00")
grey = PatternFill("solid", fgColor="FFD9D9D9")
thin = Side(style="thin", color="FFA6A6A6")
box = Border(left=thin, right=thin, top=thin, bottom=thin)

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Roster"
ws["A1"] = "LAKESHORE COMMERCIAL CLEANING"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "Night Roster - Fortnight 12/29/25 - 1/11/26"
ws["A2"].font = Font(bold=True, size=12)
ws["R2"] = "Posted 12/22/2025"
# month row, weekday row, day-number row
ws.cell(4, 3, "DECEMBER"); ws.merge_cells(start_row=4, start_column=3, end_row=4, end_column=5)
ws.cell(4, 6, "JANUARY"); ws.merge_cells(start_row=4, start_column=6, end_row=4, end_column=16)
for c in (3, 6):
    ws.cell(4, c).font = Font(bold=True); ws.cell(4, c).alignment = Alignment(horizontal="center")
ws.cell(5, 1, "Emp #"); ws.cell(5, 2, "Name")
ws.cell(6, 1, ""); ws.cell(6, 2, "")
for i, day in enumerate(days):
    ws.cell(5, 3 + i, "MTWTFSS"[day.weekday()])
    ws.cell(6, 3 + i, day.day)
    for r in (5, 6):
        ws.cell(r, 3 + i).font = Font(bold=True)
        ws.cell(r, 3 + i).alignment = Alignment(horizontal="center")
        if day.weekday() >= 5:
            ws.cell(r, 3 + i).fill = grey
ws.cell(5, 17, "Hrs"); ws.cell(5, 18, "Notes")
for c in (1, 2, 17, 18):
    ws.cell(5, c).font = Font(bold=True)

notes = {"CRUZ, Miguel": "1/7 helps HT after UC (short 1)", "HERNANDEZ, Rosa": "to Northbrook Clinic wk 2, Sat 1/10 deep clean",
         "MAZUR, Tomasz": "works NYD (holiday pay)", "RIVERA, Luis": "works NYD (holiday pay)",
         "LOPEZ, Maria (sup)": "Sat 1/3 floor strip lobby", "DUDEK, Marek": "Sat 1/3 floor strip lobby"}
row = 7
emp = 1041
for code, names in teams:
    ws.cell(row, 2, {"HT": "HALSTED TOWER", "DP": "DEARBORN PLAZA", "UC": "UNION COMMONS",
                     "OL": "O'HARE LOGISTICS", "EV": "EVANSTON MEDICAL ARTS"}[code]).font = Font(bold=True, italic=True)
    row += 1
    for n in names:
        ws.cell(row, 1, emp); emp += 3
        ws.cell(row, 2, n)
        hrs = 0
        for i, day in enumerate(days):
            if day.weekday() >= 5:
                v = ""
            elif day == HOL:
                v = "H"
            else:
                v = code
            v = exc.get(n, {}).get(day, v)
            c = ws.cell(row, 3 + i, v if v else None)
            c.alignment = Alignment(horizontal="center")
            c.border = box
            if v == "V":
                c.fill = yellow
            elif day.weekday() >= 5 and not v:
                c.fill = grey
            hrs += HRS.get(v, 0)
        ws.cell(row, 17, hrs)
        ws.cell(row, 18, notes.get(n))
        row += 1
    if code == "DP":
        # left the company - row kept but hidden
        ws.cell(row, 1, 1040); ws.cell(row, 2, "NOWICKI, Dorota (term 12/19)")
        ws.row_dimensions[row].hidden = True
        row += 1
ws.cell(row, 2, "OPEN").font = Font(bold=True, italic=True)
row += 1
ws.cell(row, 2, "NEW HIRE (starts 1/5)")
for i, day in enumerate(days):
    if datetime.date(2026, 1, 5) <= day <= datetime.date(2026, 1, 9):
        ws.cell(row, 3 + i, "NC").alignment = Alignment(horizontal="center")
ws.cell(row, 18, "Ravi interviewing 12/30")
row += 2
legend = [
    "KEY",
    "HT = Halsted Tower, 1200 W Van Buren - 6:00p-2:30a",
    "DP = Dearborn Plaza, 55 W Monroe - 6:00p-2:30a",
    "UC = Union Commons, 444 N Canal - 5:00p-1:30a",
    "OL = O'Hare Logistics Park Bldg 3, Elk Grove Village - 5:00p-1:30a",
    "EV = Evanston Medical Arts, 1800 Sherman Ave - 4:00a-12:30p",
    "NC = Northbrook Clinic (NEW acct starts 1/5) - 6:00p-10:00p",
    "TR = training at office, 9:00a-1:00p",
    "O = day off    V = vacation (yellow)    S = sick    H = paid holiday (New Year's Day)",
    "",
    "Time off: Darius - Tue 1/6 (court date)",
    "12/31 NYE - all buildings release crews at 10:00p",
]
for i, l in enumerate(legend):
    ws.cell(row + i, 2, l)
ws.cell(row, 2).font = Font(bold=True)
ws.column_dimensions["A"].width = 7
ws.column_dimensions["B"].width = 28
for i in range(14):
    ws.column_dimensions[openpyxl.utils.get_column_letter(3 + i)].width = 6
ws.column_dimensions["N"].width = 16  # 1/8
ws.column_dimensions["I"].width = 16
ws.column_dimensions["R"].width = 40
ws.freeze_panes = "C7"
wb.save("Night Roster 12-29-25 to 1-11-26.xlsx")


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
_pin("Night Roster 12-29-25 to 1-11-26.xlsx", "2025-12-22T17:15:00Z")
