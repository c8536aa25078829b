# Saguaro Grounds (Tucson) - two-week crew list in Google Sheets, downloaded as CSV. The date is typed only on the first row of each day.
import csv

VE, LE, UA, CF, MT, SH = ("Ventana Canyon HOA", "La Encantada (retail)", "UA Tech Park", "Catalina Foothills res route",
                          "Marana Town Hall", "Shop")
base = [("Ernesto Vidal", VE, "T-1"), ("Kyle Dunlap", VE, "T-1"), ("Marisol Pena", LE, "T-2"), ("Rick Tso", UA, "T-3"),
        ("Armando Leyva", UA, "T-3"), ("Cody Zamora", CF, "T-4"), ("Tina Begay", CF, "T-4")]
TASK = {VE: "mow / overseed prep", LE: "detail + annual color", UA: "mow, edge, blow", CF: "res route (8 stops)",
        MT: "irrigation audit", SH: "equipment service"}
days = ["Mon 9/28", "Tue 9/29", "Wed 9/30", "Thu 10/1", "Fri 10/2", "Sat 10/3",
        "Mon 10/5", "Tue 10/6", "Wed 10/7", "Thu 10/8", "Fri 10/9"]
rows = [["Saguaro Grounds - crew sheet - 2 weeks from 9/28/26", "", "", "", ""], ["", "", "", "", ""],
        ["Date", "Crew member", "Property", "Task", "Truck"]]
for d in days:
    if d.startswith("Sat"):
        day_rows = [("Ernesto Vidal", VE, "overseed (Sat OT)", "T-1"), ("Kyle Dunlap", VE, "overseed (Sat OT)", "T-1")]
    else:
        day_rows = [(n, p, TASK[p], t) for n, p, t in base]
        if d == "Wed 9/30":
            day_rows.append(("Rick Tso", VE, "help w/ scalping", "T-1"))
        if d == "Fri 10/2":
            day_rows = [r for r in day_rows if r[0] != "Cody Zamora"]
        if d == "Thu 10/1":
            day_rows = [r if r[0] != "Armando Leyva" else ("Armando Leyva", SH, TASK[SH], "shop") for r in day_rows]
        if d == "Tue 10/6":
            day_rows.insert(6, ("Tina Begay", "", "OFF - sick", ""))
        if d == "Thu 10/8":
            day_rows.append(("??", MT, TASK[MT], ""))
        if d == "Fri 10/9":
            day_rows = [r if r[0] != "Marisol Pena" else ("Marisol Pena", "", "PTO", "") for r in day_rows]
    for i, (n, p, t, tr) in enumerate(day_rows):
        rows.append([d if i == 0 else "", n, p, t, tr])
    rows.append(["", "", "", "", ""])
rows.append(["Overseed starts 10/5 at Ventana - all hands Tue 10/6 if seed arrives (will update).", "", "", "", ""])
with open("Saguaro Grounds - crew sheet.csv", "w", newline="", encoding="utf-8") as f:
    csv.writer(f, lineterminator="\r\n").writerows(rows)
