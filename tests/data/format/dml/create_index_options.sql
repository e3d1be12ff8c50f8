create clustered index ix on dbo.t (a asc, b) with fillfactor = 80 on [primary]
