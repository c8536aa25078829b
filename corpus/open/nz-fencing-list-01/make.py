#!/usr/bin/python3
# Plains Fencing, Ashburton: job list with date ranges, saved from Excel as CSV.
import csv
rows = [
 ["Job No", "Client", "Location", "Type", "Crew", "Start", "Finish", "Days", "Notes"],
 ["J2041", "Wilson Dairies", "Methven Hwy", "Deer fence 2km", "Aaron + Mike", "16/03/2026", "20/03/2026", "5", ""],
 ["J2042", "Ashburton District Council", "Ashburton Domain", "Timber paling", "Wiremu + Ben", "16/03/2026", "18/03/2026", "3", "council H&S induction Mon 7am"],
 ["J2043", "Chen (lifestyle block)", "Tinwald", "Post & rail", "Wiremu + Ben", "19/03/2026", "24/03/2026", "4", "not Sat/Sun"],
 ["J2044", "Pattersons Orchard", "Rakaia", "Hail netting posts", "Hamish + Tyson + Mid Canterbury Post Driving (sub)", "16/03/2026", "27/03/2026", "10", "driver on site Mon-Wed wk 1 only"],
 ["J2045", "Hinds School", "Hinds", "Pool fence", "Jack", "16/03/2026", "17/03/2026", "2", ""],
 ["J2046", "Yard", "Ashburton yard", "Build gates for J2043/J2048", "Jack", "18/03/2026", "24/03/2026", "5", ""],
 ["J2047", "Wilson Dairies - stage 2", "Methven Hwy", "Deer fence, lanes", "Aaron + Mike", "23/03/2026", "27/03/2026", "5", ""],
 ["J2048", "Allenton subdivision Lots 1-6", "Allenton", "Colorbond boundary", "Jack + Ben + Wiremu", "25/03/2026", "27/03/2026", "3", ""],
 ["LEAVE", "", "", "Annual leave", "Hamish", "26/03/2026", "27/03/2026", "2", "approved"],
]
with open("Job list 16-27 March.csv", "w", newline="", encoding="utf-8") as fh:
    csv.writer(fh, lineterminator="\r\n").writerows(rows)
