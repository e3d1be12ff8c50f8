create or replace trigger trg_sal before insert or update of sal, comm on emp
for each row when (new.sal > 0 and
  new.comm is not null) begin :new.sal := :new.sal * 1.1; end;
/
create trigger trg_stmt after delete on emp begin insert into log_t values ('x', sysdate); end;
/
create or replace trigger trg_ddl after create on schema begin null; end;
/
create or replace trigger trg_db after startup or shutdown on database begin null; end;
/
create or replace trigger trg_io instead of insert on v_emp for each row begin null; end;
/
