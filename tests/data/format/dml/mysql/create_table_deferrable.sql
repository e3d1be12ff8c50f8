create table t (a int deferrable, b int not null not deferrable, c int /* kept */ not deferrable default 0, primary key (a));
