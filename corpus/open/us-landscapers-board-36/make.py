# Badger Grounds Co. - weekly job board in a shared Google Sheet, downloaded as CSV.
import csv

rows = [
    ["Badger Grounds Co. - Job Board", "", "", "", "", ""],
    ["Week of 5/31/27", "", "", "", "", ""],
    ["Property", "Mon 5/31 MEMORIAL DAY", "Tue 6/1", "Wed 6/2", "Thu 6/3", "Fri 6/4"],
    ["UW Research Park - Bldg 3 & 5", "HOLIDAY", "Jake, Tanner", "Jake, Tanner", "bldg 5 mulch - need 2", "Jake, Tanner"],
    ["Hilldale Shopping Ctr", "", "Mai, Ricky", "Mai, Ricky", "Mai, Ricky", "Ricky"],
    ["Middleton HOA - Pheasant Branch", "", "Leo, Sam", "Leo, Sam", "Leo, Sam, Jake, Tanner", "Leo"],
    ["Fitchburg Tech Campus", "", "Bo", "Bo, Priya", "Bo, Priya", "Bo, Priya"],
    ["Residential route - Shorewood Hills", "", "Priya", "Cole, Tanner", "Cole", "Cole, Sam"],
    ["INSTALL - Nakoma res (Berg) patio + plantings", "", "Cole, Hector", "Hector", "Hector + Green Thumb Irrigation (sub)", "Hector"],
    ["OFF / OUT", "", "", "Ricky - dr appt 8-10, then Hilldale", "", "Sam - PTO"],
    ["", "", "", "", "", ""],
    ["Trucks: Jake/Tanner - T1, Mai/Ricky - T2, Leo/Sam - T3, Bo/Priya - T4, Cole - T5, Hector - install dump", "", "", "", "", ""],
]
with open("Badger Grounds - Job Board - Week of 5_31.csv", "w", newline="", encoding="utf-8") as f:
    csv.writer(f, lineterminator="\r\n").writerows(rows)
