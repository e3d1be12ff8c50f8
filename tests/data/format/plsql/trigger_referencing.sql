create or replace trigger trg before update on emp
referencing new as n old as o
for each row begin :n.sal := :o.sal; end;
/
