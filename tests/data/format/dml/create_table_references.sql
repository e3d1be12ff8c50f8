create table t (id int, parent int references  Parents (Id) on delete cascade, foreign key (id) references u(id))
