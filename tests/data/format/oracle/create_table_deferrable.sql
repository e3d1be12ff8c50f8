create table t (a number deferrable, b number not null not deferrable, c number /* kept */ not deferrable default 0, constraint fk_t foreign key (a) references u (b) deferrable);
alter table t add (d number deferrable, e number);
