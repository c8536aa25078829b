# Export of the week's jobs from the job management system (Dublin plumbing & heating firm).
# The system writes a UTF-8 CSV with a BOM and CRLF line ends, quoting fields that need it.
import csv

OUT = "JobsExport_17032025-21032025.csv"
HEAD = ["Job No", "Date", "Engineer", "Customer", "Site Address", "Job Type", "Start", "Est Hrs", "Status", "Notes"]
ROWS = [
    ["", "17/03/2025", "ALL", "", "", "Public Holiday", "", "", "", "St Patrick's Day - office closed"],
    ["JB-4471", "17/03/2025", "Declan Byrne", "Mrs A. Doyle", "22 Willow Park, Glasnevin, Dublin 11", "Emergency call-out", "10:15", "2", "Completed", "Burst pipe under kitchen sink, on call"],
    ["JB-4475", "18/03/2025", "Declan Byrne", "Hanlon Dental Practice", "12 Main St, Lucan, Co. Dublin", "Boiler service", "08:30", "2", "Scheduled", ""],
    ["JB-4476", "18/03/2025", "Declan Byrne", "R. Farrell", "Apt 4, Grove Court, Ranelagh, Dublin 6", "Radiator replacement", "11:00", "3", "Scheduled", "2 x rads in van"],
    ["JB-4477", "18/03/2025", "Niamh Kelly", "St. Brigid's National School", "Church Rd, Ballinteer, Dublin 16", "Heating commissioning", "08:00", "8", "Scheduled", "Sign in at office, caretaker Tom"],
    ["JB-4478", "18/03/2025", "Paddy Walsh; Eoin Murphy", "Quinn Bathrooms", "Unit 7, Ballymount Ind Est, Dublin 24", "Bathroom refit", "08:00", "8", "Scheduled", "Day 1 of 3"],
    ["JB-4479", "18/03/2025", "Ciarán Ó Súilleabháin", "Greenfield Medical Centre", "Naas Rd, Clondalkin, Dublin 22", "Legionella flush", "07:30", "6", "Scheduled", "Ciaran to collect keys from reception"],
    ["JB-4480", "18/03/2025", "AquaDrain Services (sub)", "Greenfield Medical Centre", "Naas Rd, Clondalkin, Dublin 22", "Drain survey / CCTV", "14:00", "3", "Scheduled", "Sub - PO 2291"],
    ["", "19/03/2025", "Ciarán Ó Súilleabháin", "", "", "Sick", "", "", "", "Rang in 07:10"],
    ["JB-4478", "19/03/2025", "Paddy Walsh; Eoin Murphy", "Quinn Bathrooms", "Unit 7, Ballymount Ind Est, Dublin 24", "Bathroom refit", "08:00", "8", "Scheduled", "Day 2 of 3"],
    ["JB-4481", "19/03/2025", "Niamh Kelly", "Mrs P. O'Neill", "5 Seafield Ave, Clontarf, Dublin 3", "Boiler breakdown", "09:00", "4", "Scheduled", "No heat, elderly customer - priority"],
    ["JB-4482", "19/03/2025", "Niamh Kelly", "Hanlon Dental Practice", "12 Main St, Lucan, Co. Dublin", "Gas safety cert", "10:30", "2", "Scheduled", ""],
    ["JB-4483", "19/03/2025", "Declan Byrne", "Castle Hotel", "Castle St, Dalkey, Co. Dublin", "Plant room pipework", "08:00", "8", "Scheduled", "Hot works permit needed"],
    ["JB-4478", "20/03/2025", "Paddy Walsh; Eoin Murphy", "Quinn Bathrooms", "Unit 7, Ballymount Ind Est, Dublin 24", "Bathroom refit", "08:00", "8", "Scheduled", "Day 3 of 3"],
    ["JB-4484", "20/03/2025", "Declan Byrne", "Castle Hotel", "Castle St, Dalkey, Co. Dublin", "Plant room pipework", "08:00", "8", "Scheduled", ""],
    ["JB-4485", "20/03/2025", "Niamh Kelly", "Tallaght Leisure Centre", "Old Blessington Rd, Tallaght, Dublin 24", "Boiler service x3", "08:00", "7", "Scheduled", ""],
    ["JB-4486", "20/03/2025", "Ciarán Ó Súilleabháin", "Greenfield Medical Centre", "Naas Rd, Clondalkin, Dublin 22", "Legionella flush", "07:30", "6", "Scheduled", "Rebooked from Wed"],
    ["JB-4487", "21/03/2025", "Paddy Walsh", "M. Kavanagh", "18 The Crescent, Swords, Co. Dublin", "Cylinder replacement", "08:00", "4", "Cancelled", "Customer cancelled, rebook April"],
    ["JB-4488", "21/03/2025", "Declan Byrne; Eoin Murphy", "Castle Hotel", "Castle St, Dalkey, Co. Dublin", "Plant room pipework", "08:00", "8", "Scheduled", "Snag + pressure test"],
    ["", "21/03/2025", "Eoin Murphy", "", "", "Annual Leave", "", "", "Approved", ""],
    ["", "21/03/2025", "Niamh Kelly", "", "", "Training", "", "", "", "Heat pump course, Limerick"],
    ["JB-4489", "21/03/2025", "", "Ashford Veterinary Clinic", "Main St, Ashford, Co. Wicklow", "Boiler service", "09:00", "2", "Unassigned", ""],
    ["JB-4490", "21/03/2025", "Ciarán Ó Súilleabháin", "Greenfield Medical Centre", "Naas Rd, Clondalkin, Dublin 22", "Legionella flush", "07:30", "6", "Scheduled", ""],
]
with open(OUT, "w", encoding="utf-8-sig", newline="") as f:
    w = csv.writer(f, quoting=csv.QUOTE_MINIMAL, lineterminator="\r\n")
    w.writerow(HEAD)
    for r in ROWS:
        w.writerow(r)
