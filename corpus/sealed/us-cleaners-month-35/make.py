# Lakefront Cleaning Co. - monthly crew calendar on a Google Sheets calendar template, downloaded as CSV.
import csv, calendar, datetime

ROWS = 6
def base(d):
    wd = d.weekday()
    e = ["Irina+Carmen: Erieview Plaza", "DeAndre+Hoa: Playhouse Sq offices", "Nadia+Luis: Lakewood Medical Arts"]
    if wd in (0, 2, 4):
        e += ["Beth: Tremont Montessori", "Sharon: Ohio City Brewing"]
    else:
        e += ["Beth+Sharon: Tremont Montessori"]
    return e
ent = {}
for n in range(1, 31):
    d = datetime.date(2026, 11, n)
    if d.weekday() < 5:
        ent[n] = base(d)
ent[7] = ["Sat: Erieview carpet shampoo - Irina, DeAndre"]
ent[10] = ["Irina+Carmen: Erieview Plaza", "DeAndre+Hoa: Playhouse Sq offices", "Nadia+Luis: Lakewood Medical Arts", "Beth: Tremont Montessori"]
ent[12] = base(datetime.date(2026, 11, 12)) + ["Luis+Irina: Erieview windows"]
ent[12] = [x for x in ent[12] if not x.startswith("Beth+Sharon")] + ["Beth+Sharon: Tremont Montessori"]
ent[18] = base(datetime.date(2026, 11, 18)) + ["Hoa - sick"]
ent[26] = ["THANKSGIVING - no cleaning"]
ent[27] = ["Offices closed - only Lakewood Medical", "Nadia+Luis: Lakewood Medical Arts", "all others off"]
ent[30] = ["Irina+Carmen: Erieview Plaza", "DeAndre+Hoa: Playhouse Sq offices", "Nadia+Luis: Lakewood Medical Arts",
           "Beth: Tremont Montessori", "Ohio City Brewing - need cover (Sharon VAC 11/30-12/4)"]
out = [["November 2026", "", "", "", "", "", ""], ["", "", "", "", "", "", ""],
       ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]]
for week in calendar.Calendar(firstweekday=6).monthdayscalendar(2026, 11):
    out.append([str(n) if n else "" for n in week])
    for k in range(ROWS):
        row = []
        for n in week:
            e = ent.get(n, []) if n else []
            row.append(e[k] if k < len(e) else "")
        out.append(row)
out.append(["", "", "", "", "", "", ""])
out.append(["Shifts 5:30p-10p unless noted. Lakewood Medical 6p-11p.", "", "", "", "", "", ""])
with open("Lakefront - Crew Calendar - November 2026.csv", "w", newline="", encoding="utf-8") as f:
    csv.writer(f, lineterminator="\r\n").writerows(out)
