# Circle City Builders - weekly manpower plan, exported from the estimating/payroll system and cleaned up in Excel.
import openpyxl, datetime
from openpyxl.styles import Font, PatternFill

FIRST = ["Mike", "Jose", "Tyrone", "Brad", "Luis", "Kyle", "Andre", "Scott", "Ramon", "Derek", "Jamal", "Travis", "Hector",
         "Chris", "Marcus", "Dustin", "Eli", "Juan", "Cody", "Darnell", "Ryan", "Pedro", "Shawn", "Victor", "Nate", "Omar",
         "Billy", "Curtis", "Manny", "Greg"]
LAST = ["JOHNSON", "GARCIA", "WILLIAMS", "MILLER", "HERNANDEZ", "DAVIS", "LOPEZ", "WILSON", "MARTINEZ", "ANDERSON",
        "TAYLOR", "THOMAS", "MOORE", "JACKSON", "MARTIN", "LEE", "THOMPSON", "WHITE", "HARRIS", "CLARK", "LEWIS",
        "ROBINSON", "WALKER", "YOUNG", "ALLEN", "KING", "WRIGHT", "SCOTT", "HILL", "GREEN"]
PROJ = {"2601": "Riverside Medical Office Bldg", "2605": "Oak Creek Elementary Addition", "2609": "Fairview Apartments Ph 2",
        "2612": "Crossroads Logistics Whse 7 TI", "2614": "Lakeside Parking Deck"}
COST = {"2601": "06-100", "2605": "03-300", "2609": "06-100", "2612": "09-250"}
TRADES = ["Carpenter", "Laborer", "Carpenter", "Laborer", "Concrete Finisher", "Carpenter", "Ironworker", "Laborer"]
people = []
for i in range(60):
    emp = 1001 + i
    first = FIRST[i % 30]
    last = LAST[(i * 7 + 3 * (i // 30)) % 30]
    proj = "2601" if i < 24 else "2605" if i < 40 else "2609" if i < 54 else "2612"
    trade = "Superintendent" if i in (0, 24, 40, 54) else "Foreman" if i in (1, 12, 25, 41) else TRADES[i % 8]
    people.append((emp, "%s, %s" % (last, first.upper()), trade, proj))
# make one name pair look alike on purpose (it happens)
people[47] = (1048, "JOHNSON, MICHAEL", "Carpenter", "2609")
assert len({p[1] for p in people}) == 60

DAYS = [datetime.datetime(2026, 8, d) for d in range(3, 8)]
rows = []
for emp, name, trade, proj in people:
    for d in DAYS:
        rows.append([d, emp, name, trade, proj, PROJ[proj], COST[proj], 8])
def find(emp, day):
    for r in rows:
        if r[1] == emp and r[0].day == day:
            return r
# exceptions
r = find(1008, 3); r[4], r[5], r[6], r[7] = "SICK", "Sick", "", 8
rows.append([DAYS[1], 1017, people[16][1], people[16][2], "2605", PROJ["2605"], "03-300", 8])     # also on Oak Creek Tue
rows.remove(find(1033, 5))                                                                       # nobody put 1033 on Wed
rows.append([DAYS[3], 1045, people[44][1], people[44][2], "PTO", "Paid Time Off", "", 8])          # PTO Thu, plan row left in
rows.remove(find(1052, 7))                                                                       # 1052 missing Fri
r = find(1059, 4); r[4], r[5], r[6], r[7] = "2609", PROJ["2609"], "06-100", 8                      # loaned to Fairview Tue
rows.append([DAYS[3], "", "TBD - crane operator", "Operator", "2614", PROJ["2614"], "02-410", 10])  # crane day, nobody yet
rows.append([DAYS[0], 1002, people[1][1], people[1][2], "2601", PROJ["2601"], "01-500", 0])          # 0-hr safety orientation line
for e in (1010, 1011, 1012):
    rows.remove(find(e, 6))                                                                      # left off Thu
rows.append([DAYS[0], 1027, people[26][1], people[26][2], "2612", PROJ["2612"], "09-250", 8])     # also on Whse 7 Mon
r = find(1036, 3); r[4], r[5], r[6] = "PTO", "Paid Time Off", ""                                  # PTO Mon
rows.append([DAYS[1], 1036, people[35][1], people[35][2], "PTO", "Paid Time Off", "", 8])          # PTO Tue, plan row left in
rows.append([DAYS[4], 1057, people[56][1], people[56][2], "PTO", "Paid Time Off", "", 8])          # PTO Fri, plan row left in
rows.sort(key=lambda r: (r[0], str(r[4]), r[1] if r[1] else 9999))

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Manpower"
ws.append(["CIRCLE CITY BUILDERS - MANPOWER PLAN  (week of 08/03/2026)"])
ws["A1"].font = Font(bold=True, size=12)
ws.append(["Run: 07/31/2026 3:12 PM   user: kmoss   filter: all active field employees"])
ws.append([])
ws.append(["Work Date", "Emp #", "Employee", "Trade", "Job #", "Job Name", "Cost Code", "Hrs"])
for c in ws[4]:
    c.font = Font(bold=True)
    c.fill = PatternFill("solid", fgColor="FFD9E1F2")
for r in rows:
    ws.append(r)
    ws.cell(ws.max_row, 1).number_format = "mm/dd/yyyy"
ws.append([])
ws.append(["", "", "", "", "", "Total planned hours", "", sum(r[7] for r in rows)])
ws.append(["Note: 0-hr cost code 01-500 = site safety orientation (first thing Mon, stays on job)"])
for col, w in zip("ABCDEFGH", [11, 7, 22, 18, 6, 32, 10, 5]):
    ws.column_dimensions[col].width = w
ws.auto_filter.ref = "A4:H%d" % (4 + len(rows))
wb.save("Manpower Plan 08-03-2026.xlsx")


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
_pin("Manpower Plan 08-03-2026.xlsx", "2026-07-31T20:12:00Z")
