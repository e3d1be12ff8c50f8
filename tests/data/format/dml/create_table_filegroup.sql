create table t (id int) on [primary] textimage_on [secondary]
