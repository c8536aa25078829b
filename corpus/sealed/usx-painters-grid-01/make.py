# Charlotte painting company - weekly grid kept in Google Sheets, downloaded as CSV
import csv

OUT = "Horario Pintores - Week of 5_31.csv"
H = "HOLIDAY"
rows = [
    ["CAROLINA PRO PAINTING - HORARIO / SCHEDULE", "", "", "", "", "", ""],
    ["Week of / Semana del 5/31", "", "", "", "", "", ""],
    ["", "", "", "", "", "", ""],
    ["Pintor / Painter", "Lun/Mon 5/31 MEMORIAL DAY", "Mar/Tue 6/1", "Mié/Wed 6/2", "Jue/Thu 6/3", "Vie/Fri 6/4", "Notas / Notes"],
    ["JC Ayala", H, "Miller house", "Miller house", "Miller house", "Miller house", "lead Miller"],
    ["Nelson Portillo", H, "Miller house", "same", "same", "Carmel office", ""],
    ["Wilmer Chávez", H, "Carmel office", "Carmel office", "Carmel office (AM) / Church (PM)", "Carmel office", ""],
    ["Óscar Amaya", H, "Carmel office", "same", "same", "same", "lift cert - drives boom lift"],
    ["Henry Guardado", H, "Church", "Church", "Church", "PTO", ""],
    ["Mario Rivas", H, "Church", "Church", "", "Church", ""],
    ["Kevin Flores", H, "Matthews HOA", "Matthews HOA", "Matthews HOA / Miller house", "Matthews HOA", "fences - stain"],
    ["Santos Hernández", H, "Matthews HOA", "SICK / enfermo", "Matthews HOA", "Matthews HOA", ""],
    ["Douglas Mejía", H, "Shop", "Miller house", "Miller house", "Miller house", "dentist Wed (all day) / dentista miércoles"],
    ["", "", "", "", "", "", ""],
    ["HELP NEEDED / SE NECESITA", "", "", "", "Huntersville rental - NEED 1", "", "turnover before Sat move-in"],
    ["", "", "", "", "", "", ""],
    ["JOBS / TRABAJOS:", "", "", "", "", "", ""],
    ["Miller house = 9012 Ballantyne Commons Pkwy, Charlotte (interior)", "", "", "", "", "", ""],
    ["Carmel office = 6100 Carmel Rd, Suite 200, SouthPark (exterior)", "", "", "", "", "", ""],
    ["Church = Dilworth Methodist - fellowship hall", "", "", "", "", "", ""],
    ["Matthews HOA = Matthews Station HOA, fences and mailboxes", "", "", "", "", "", ""],
    ["Shop = 2201 Wilkinson Blvd", "", "", "", "", "", ""],
]
with open(OUT, "w", encoding="utf-8", newline="") as f:
    csv.writer(f, lineterminator="\r\n").writerows(rows)
